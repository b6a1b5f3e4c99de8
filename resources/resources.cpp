// Anchors the resource library; the resources themselves are added by
// qt_add_resources in this folder's CMakeLists.txt.
