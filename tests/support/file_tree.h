// Every file and folder below a folder, sorted: taken before and after a run,
// it shows whether the program wrote anything it should not have.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

namespace zn::test {

inline QStringList FileTree(const QString& root) {
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << it.next();
    all.sort();
    return all;
}

}  // namespace zn::test
