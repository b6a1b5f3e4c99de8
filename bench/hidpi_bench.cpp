// The pictures at a screen's scale. Run as it is and again with
// QT_SCALE_FACTOR=2 (or 1.5): the main window's redraw cost and the bytes
// of the pictures it holds are measured at the scale the process runs at;
// the sharpness figures compare the 2x art with today's 1x art doubled, as a
// screen of scale 2 showed it, whatever the process's scale.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/zn_main.h"
#include "bench/started_window.h"
#include "skin/skin.h"

namespace {

using namespace zn;

using Window = bench::StartedWindow;

qint64 Bytes(const QImage& img) {
    return img.isNull() ? 0 : img.sizeInBytes() + img.colorCount() * qint64(sizeof(QRgb));
}

// Every picture the main window holds: the skin and its parts, the maps,
// the base and the composed map.
qint64 PictureBytes(const TznMain& w) {
    const ClockFace& m = w.Model();
    qint64 n = Bytes(m.Skin) + Bytes(m.Skin2x) + Bytes(m.MapBitmap) + Bytes(m.EUMapBitmap) +
               Bytes(m.NAMapBitmap) + Bytes(m.MapBitmap2x) + Bytes(m.EUMapBitmap2x) +
               Bytes(m.NAMapBitmap2x) + Bytes(m.BaseBitmap) + Bytes(m.DenseBaseBitmap) +
               Bytes(m.WorkBitmap) + Bytes(w.Window->Picture());
    if (w.Window->ShownPicture().constBits() != w.Window->Picture().constBits())
        n += Bytes(w.Window->ShownPicture());
    for (const TEzRgnBtn* b :
         {w.btnMinimize, w.btnClose, w.ibSetClock, w.ibShowCal, w.ibSettings, w.ibHelp})
        n += Bytes(b->PicIdle()) + Bytes(b->PicUp()) + Bytes(b->PicDown());
    return n;
}

void BM_RedrawMapAtScreenScale(benchmark::State& state) {
    Window w;
    for (auto _ : state) w.main.RedrawMap();
    state.counters["ratio"] = w.main.devicePixelRatioF();
    state.counters["picture_bytes"] = double(PictureBytes(w.main));
}
BENCHMARK(BM_RedrawMapAtScreenScale)->Unit(benchmark::kMicrosecond);

// The window from its construction to its first tick, as a start makes it:
// the pictures decoded, the skin cut, the outline and the first map.
void BM_StartAtScreenScale(benchmark::State& state) {
    for (auto _ : state) {
        Window w;
        benchmark::DoNotOptimize(w.main.Model().WorkBitmap.constBits());
    }
}
BENCHMARK(BM_StartAtScreenScale)->Unit(benchmark::kMillisecond);

// The window's outline from the skin (at scale 2 from its finer picture).
void BM_WindowShapeAtScreenScale(benchmark::State& state) {
    Window w;
    for (auto _ : state) w.main.BuildWindowShape();
}
BENCHMARK(BM_WindowShapeAtScreenScale)->Unit(benchmark::kMicrosecond);

// Luma of a pixel, 0 to 255.
double Luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Mean gradient magnitude (central differences of luma, per device pixel)
// over the device pixels of the edge: those whose 1x pixel is marked in edge.
double MeanEdgeGradient(const QImage& dense, const std::vector<bool>& edge, int w1x) {
    double sum = 0;
    long n = 0;
    for (int y = 1; y + 1 < dense.height(); ++y)
        for (int x = 1; x + 1 < dense.width(); ++x) {
            if (!edge[size_t((y / 2) * w1x + x / 2)]) continue;
            const double gx = (Luma(dense.pixel(x + 1, y)) - Luma(dense.pixel(x - 1, y))) / 2;
            const double gy = (Luma(dense.pixel(x, y + 1)) - Luma(dense.pixel(x, y - 1))) / 2;
            sum += std::hypot(gx, gy);
            ++n;
        }
    return n ? sum / double(n) : 0;
}

// The 1x pixels next to a pixel of another class (a 4-neighbour differs).
template <typename Class>
std::vector<bool> EdgePixels(const QImage& one, Class classOf) {
    std::vector<bool> edge(size_t(one.width() * one.height()), false);
    for (int y = 1; y + 1 < one.height(); ++y)
        for (int x = 1; x + 1 < one.width(); ++x) {
            const bool c = classOf(one.pixel(x, y));
            edge[size_t(y * one.width() + x)] =
                classOf(one.pixel(x + 1, y)) != c || classOf(one.pixel(x - 1, y)) != c ||
                classOf(one.pixel(x, y + 1)) != c || classOf(one.pixel(x, y - 1)) != c;
        }
    return edge;
}

// Edge pixels whose 2x2 block of device pixels is not of one colour: detail
// finer than a 1x pixel, which a doubled picture never has.
long SplitEdgeBlocks(const QImage& dense, const std::vector<bool>& edge, int w1x) {
    long n = 0;
    for (int y = 0; 2 * y + 1 < dense.height(); ++y)
        for (int x = 0; x < w1x && 2 * x + 1 < dense.width(); ++x) {
            if (!edge[size_t(y * w1x + x)]) continue;
            const QRgb a = dense.pixel(2 * x, 2 * y);
            n += dense.pixel(2 * x + 1, 2 * y) != a || dense.pixel(2 * x, 2 * y + 1) != a ||
                 dense.pixel(2 * x + 1, 2 * y + 1) != a;
        }
    return n;
}

QImage Doubled(const QImage& one) {
    return one.convertToFormat(QImage::Format_RGB32).scaled(one.size() * 2);  // nearest pixel
}

// The window picture as a screen of scale 2 shows it: key pixels as the
// black behind the window.
QImage AsShown(QImage img) {
    img = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) img.setPixel(x, y, qRgb(0, 0, 0));
    return img;
}

void BM_EdgeSharpnessAtScale2(benchmark::State& state) {
    const QImage skin1x = BuiltInSkin().copy(0, 0, kSkinWidth, kWindowPictureHeight);
    const QImage skin2x = BuiltInSkin2x().copy(0, 0, 2 * kSkinWidth, 2 * kWindowPictureHeight);
    const auto rim = EdgePixels(skin1x, [](QRgb c) { return (c & 0xFFFFFF) == 0xFF00FF; });
    const QImage map1x = QImage(QStringLiteral(":/zonaria/map_world.bmp"));
    const QImage map2x = QImage(QStringLiteral(":/zonaria/map_world@2x.bmp"));
    const auto coast = EdgePixels(map1x, [](QRgb c) { return qBlue(c) - qRed(c) >= 40; });
    double rimDoubled = 0, rimDrawn = 0, coastDoubled = 0, coastDrawn = 0;
    for (auto _ : state) {
        rimDoubled = MeanEdgeGradient(AsShown(Doubled(skin1x)), rim, skin1x.width());
        rimDrawn = MeanEdgeGradient(AsShown(skin2x), rim, skin1x.width());
        coastDoubled = MeanEdgeGradient(Doubled(map1x), coast, map1x.width());
        coastDrawn =
            MeanEdgeGradient(map2x.convertToFormat(QImage::Format_RGB32), coast, map1x.width());
    }
    state.counters["rim_grad_1x_doubled"] = rimDoubled;
    state.counters["rim_grad_2x"] = rimDrawn;
    state.counters["coast_grad_1x_doubled"] = coastDoubled;
    state.counters["coast_grad_2x"] = coastDrawn;
    long rimEdge = 0, coastEdge = 0;
    for (bool e : rim) rimEdge += e;
    for (bool e : coast) coastEdge += e;
    state.counters["rim_edge_pixels"] = double(rimEdge);
    state.counters["rim_split_blocks_2x"] =
        double(SplitEdgeBlocks(AsShown(skin2x), rim, skin1x.width()));
    state.counters["coast_edge_pixels"] = double(coastEdge);
    state.counters["coast_split_blocks_2x"] =
        double(SplitEdgeBlocks(map2x.convertToFormat(QImage::Format_RGB32), coast, map1x.width()));
}
BENCHMARK(BM_EdgeSharpnessAtScale2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
