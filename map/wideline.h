// Wide lines with round ends and joins, as the mask's rings are drawn:
// exact colours, no antialiasing, and clipped to the picture at no cost for
// the parts outside it.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace zn {

// A pen width pixels wide drawing on a Format_RGB32 picture. A pixel is
// covered when its centre lies within width / 2 of the line, coordinates
// being those of pixel corners.
class WidePen {
public:
    WidePen(QImage& image, int width, QRgb colour);

    // A line from a to b with a round cap at each end.
    void Line(QPoint a, QPoint b) {
        Cap(a);
        Segment(a, b);
    }
    // A round cap (a disc) at p.
    void Cap(QPoint p);
    // A line from a to b with a round cap at b only: a polyline drawn this
    // way after a cap at its start has round joins and ends.
    void Segment(QPoint a, QPoint b);

private:
    void FillRow(int y, double lo, double hi);

    const double r_;
    const QRgb colour_;
    const int w_;
    const int h_;
    const qsizetype stride_;
    QRgb* const bits_;
    std::vector<double> capHalf_;  // half the cap's width on the rows y0 + k + 0.5
};

// A single wide line with round caps.
void DrawWideLine(QImage& image, QPoint a, QPoint b, int width, QRgb colour);

}  // namespace zn
