#include "map/floodfill.h"

#include <algorithm>

namespace zn {

namespace {

// The span fill: each job is a run of columns [x1, x2] on row y whose
// pixels above or below (dy) have been painted; it paints every open run
// touching it and queues the rows beyond. Each pixel is read about once and
// written once; the work lives on a heap stack, never the call stack.
class SpanFill {
public:
    SpanFill(QImage& image, QRgb border, QRgb fill, std::vector<PixelSpan>* spans)
        : w_(image.width()),
          h_(image.height()),
          stride_(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
          bits_(reinterpret_cast<QRgb*>(image.bits())),
          border_(border),
          fill_(fill),
          spans_(spans) {}

    qint64 Run(int x, int y) {
        if (!Open(Row(y)[x])) return 0;
        jobs_.push_back({x, x, y, 1});
        jobs_.push_back({x, x, y - 1, -1});
        while (!jobs_.empty()) {
            const Job j = jobs_.back();
            jobs_.pop_back();
            if (j.y >= 0 && j.y < h_) Scan(j);
        }
        return painted_;
    }

private:
    struct Job {
        int x1;
        int x2;
        int y;
        int dy;
    };

    QRgb* Row(int y) const { return bits_ + y * stride_; }
    bool Open(QRgb c) const { return c != border_ && c != fill_; }

    // Paints the open run starting at x and returns the column after it.
    int PaintRun(QRgb* row, int x, int y) {
        const QRgb* end = std::find_if(row + x, row + w_, [this](QRgb c) { return !Open(c); });
        const int stop = static_cast<int>(end - row);
        std::fill(row + x, row + stop, fill_);
        painted_ += stop - x;
        if (spans_ && stop > x) spans_->push_back({y, x, stop - 1});
        return stop;
    }

    void Scan(Job j) {
        QRgb* row = Row(j.y);
        int x = j.x1;
        int x1 = j.x1;
        if (Open(row[x])) {
            // The run reaches left beyond the parent: paint it and look back
            // along the part the parent did not cover.
            int left = x;
            while (left > 0 && Open(row[left - 1])) --left;
            if (left < x) {
                std::fill(row + left, row + x, fill_);
                painted_ += x - left;
                if (spans_) spans_->push_back({j.y, left, x - 1});
                jobs_.push_back({left, x - 1, j.y - j.dy, -j.dy});
            }
            x = left;
        }
        while (x1 <= j.x2) {
            if (Open(row[x1])) x1 = PaintRun(row, x1, j.y);
            if (x1 > x) jobs_.push_back({x, x1 - 1, j.y + j.dy, j.dy});
            if (x1 - 1 > j.x2) jobs_.push_back({j.x2 + 1, x1 - 1, j.y - j.dy, -j.dy});
            ++x1;
            while (x1 <= j.x2 && !Open(row[x1])) ++x1;
            x = x1;
        }
    }

    const int w_;
    const int h_;
    const qsizetype stride_;
    QRgb* const bits_;
    const QRgb border_;
    const QRgb fill_;
    std::vector<PixelSpan>* const spans_;
    std::vector<Job> jobs_;
    qint64 painted_ = 0;
};

}  // namespace

qint64 FloodFill(QImage& image, int x, int y, QRgb border, QRgb fill,
                 std::vector<PixelSpan>* spans) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
    return SpanFill(image, border, fill, spans).Run(x, y);
}

}  // namespace zn
