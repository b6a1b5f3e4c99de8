// The five map views: the base image under everything else on the map, and
// the projection of a geographic position onto a map pixel.
//
// Views 0 to 2 show the whole Earth (plate carree), centred on Europe,
// America and Australasia; views 3 and 4 show Europe with central Asia and
// North America, magnified three times, each from a picture of its own.
#pragma once

#include <QImage>

namespace zn {

enum MapViewNumber : int {
    kViewWorldEurope = 0,
    kViewWorldAmerica = 1,
    kViewWorldAustralasia = 2,
    kViewEurope = 3,
    kViewNorthAmerica = 4,
};

// The view number, its shifts and the redraw geometry, everything LonToX and
// LatToY read. Positions are in degrees: latitude north positive, longitude
// west positive.
struct MapProjection {
    int View = kViewWorldEurope;
    int ViewLonShift = 0;  // B: the view's middle, west longitude in degrees (views 1 to 4)
    int ViewLatShift = 0;  // A: the regional views' latitude shift in degrees (views 3 and 4)
    int W = 0;             // the map's width and height in pixels
    int H = 0;
    int HW = 0;       // W div 2
    int HH = 0;       // H div 2
    double PX = 0.0;  // pixels per degree of longitude, HW / 180
    double PY = 0.0;  // pixels per degree of latitude, HH / 90

    // Fixes W and H and derives HW, HH, PX and PY from them.
    void SetMapSize(int width, int height) noexcept;

    bool IsRegional() const noexcept { return View == kViewEurope || View == kViewNorthAmerica; }

    // Map column of west longitude w and map row of latitude phi. Evaluated in
    // extended precision and rounded once, an exact half to even. Results may
    // lie outside the map. A view number outside 0 to 4 projects as view 0.
    int LonToX(double w) const noexcept;
    int LatToY(double phi) const noexcept;

    // The geographic position shown at map point (x, y), the inverse of the
    // two above up to their rounding: latitude (clamped to +-90) and west
    // longitude in (-180, 180]. False when the map is too small to have a
    // scale (W < 2 or H < 2).
    bool MapToGeo(double x, double y, double& phi, double& w) const noexcept;
};

// Round to the nearest integer, an exact half to the even one; values beyond
// +-2^30 (and NaN) are clamped there, far off any map.
int RoundHalfEven(long double v) noexcept;

// Fills base with the base image of the view, at the world picture's size in
// Format_RGB32, and sets the view's shifts in projection (the shifts a view
// does not use stay as they were). View 0 copies the world picture, views 1
// and 2 copy it with its columns shifted right by W div 4 and (9 W) div 16,
// wrapping round, views 3 and 4 copy the regional picture, brought to the
// world picture's size when that differs from it (the regional projection
// scales with the map's size, so the picture must scale with it).
// Any other view number, or a null world picture, leaves base and the shifts
// as they were and returns false. projection.View becomes view in every case.
bool PrepareBaseMap(int view, const QImage& world, const QImage& eu, const QImage& na, QImage& base,
                    MapProjection& projection);

// The base picture of a view for a screen of ratio device pixels per map
// pixel, from pictures of twice the size (world2x, eu2x, na2x, each 2 W x
// 2 H for a map of mapSize W x H): made at twice the size as PrepareBaseMap
// makes it at 1, the world views shifted by twice their shift, then brought
// smoothly to MapDeviceSize (mapdraw.h) with its devicePixelRatio set. A
// null picture for a view PrepareBaseMap has none for.
QImage PrepareDenseBaseMap(int view, const QImage& world2x, const QImage& eu2x, const QImage& na2x,
                           QSize mapSize, qreal ratio);

}  // namespace zn
