// Draws the three built-in map pictures (the world, Europe and central Asia,
// North America) from Natural Earth's country outlines and lakes, which are
// in the public domain. It is run by hand and its output is committed in
// resources/; the program's build never needs the outline data.
//
// To regenerate the pictures: fetch the npm package "world-atlas" (TopoJSON
// files of Natural Earth; countries-50m.json is read) into a scratch folder
// and run the generator from the repository root:
//   mkdir -p /tmp/mapdata && (cd /tmp/mapdata && npm install --ignore-scripts world-atlas)
//   build/tools/mapgen /tmp/mapdata/node_modules/world-atlas resources
// The lakes are in mapgen_lakes.h. The output is the same on every run.
// Each picture is also drawn at twice the size, in full colour, as
// "<name>@2x.png" for screens of twice the density.
//
// Each picture is drawn through the projection the program uses for its view,
// so that a city's mark lands on its place. The program puts a point at
// round(x) where x is the exact projected column (likewise for rows); the
// picture is drawn with that exact value at the centre of the pixel, so the
// pixel a city is marked at is the pixel that contains the city:
//   world:    x = 159 + lon * PX,             y = 79 - lat * PY
//   regional: x = 158 + 3 * PX * (lon + B),   y = 237 - 3 * PY * (lat + A) - 1
// with PX = PY = 79/90 pixels per degree and lon the east longitude. The
// world picture thus starts one and a half pixels (1.7°) west of 180°W and
// spans exactly 360°, so its left and right edges join seamlessly when the
// program shifts it sideways.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "tools/bmpfile.h"
#include "tools/mapgen_lakes.h"

namespace {

constexpr int kWidth = 316;
constexpr int kHeight = 158;
constexpr double kPx = 158.0 / 180.0;  // pixels per degree of longitude
constexpr double kPy = 79.0 / 90.0;    // pixels per degree of latitude

// Coverage is sampled kSuper x kSuper times per pixel, over the picture and a
// margin around it, so that the coastal tint also sees land just outside.
constexpr int kSuper = 8;
constexpr int kMargin = 8;

// The picture's pixels per map pixel: 1 for the built-in pictures, 2 for
// their "@2x" companions on screens of twice the density. Everything
// measured in pixels (the margin, line widths, blurs) grows with it.
struct Density {
    int scale = 1;
    int Width() const { return kWidth * scale; }
    int Height() const { return kHeight * scale; }
    int Margin() const { return kMargin * scale; }
    int GridW() const { return Width() + 2 * Margin(); }
    int GridH() const { return Height() + 2 * Margin(); }
};

// ---------------------------------------------------------------------------
// Geometry read from TopoJSON. Points are (east longitude, latitude).

using Ring = std::vector<QPointF>;
using Polygon = std::vector<Ring>;  // outer ring and holes
using Polyline = std::vector<QPointF>;

struct Country {
    QString id;
    std::vector<Polygon> polygons;
    std::set<int> arcs;  // arc indices used by the outline, either direction
};

struct Topology {
    std::vector<Polyline> arcs;
    QJsonObject objects;
};

// Arcs are stored as quantised integers, each position a delta from the one
// before, when the topology has a transform; as plain positions otherwise.
std::vector<Polyline> DecodeArcs(const QJsonArray& arcs, const QJsonObject& transform) {
    const bool quantised = !transform.isEmpty();
    const QJsonArray scale = transform["scale"].toArray();
    const QJsonArray translate = transform["translate"].toArray();
    const double sx = quantised ? scale[0].toDouble() : 1, sy = quantised ? scale[1].toDouble() : 1;
    const double tx = quantised ? translate[0].toDouble() : 0;
    const double ty = quantised ? translate[1].toDouble() : 0;
    std::vector<Polyline> out;
    out.reserve(size_t(arcs.size()));
    for (const QJsonValue& arc : arcs) {
        Polyline line;
        double qx = 0, qy = 0;
        for (const QJsonValue& pos : arc.toArray()) {
            const QJsonArray p = pos.toArray();
            if (quantised) {
                qx += p[0].toDouble();
                qy += p[1].toDouble();
                line.emplace_back(qx * sx + tx, qy * sy + ty);
            } else {
                line.emplace_back(p[0].toDouble(), p[1].toDouble());
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

bool LoadTopology(const QString& path, Topology& topo) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root["type"].toString() != "Topology") return false;
    topo.arcs = DecodeArcs(root["arcs"].toArray(), root["transform"].toObject());
    topo.objects = root["objects"].toObject();
    return true;
}

// A ring lists arc indices; a negative index ~i means arc i walked backwards.
// Consecutive arcs share their joining position, which is kept once.
Ring RingFromArcs(const Topology& topo, const QJsonArray& indices, std::set<int>& used) {
    Ring ring;
    for (const QJsonValue& v : indices) {
        const int index = v.toInt();
        const bool reversed = index < 0;
        const int arc = reversed ? ~index : index;
        if (arc < 0 || size_t(arc) >= topo.arcs.size()) continue;
        used.insert(arc);
        Polyline line = topo.arcs[size_t(arc)];
        if (reversed) std::reverse(line.begin(), line.end());
        ring.insert(ring.end(), line.begin() + (ring.empty() ? 0 : 1), line.end());
    }
    return ring;
}

Polygon PolygonFromArcs(const Topology& topo, const QJsonArray& rings, std::set<int>& used) {
    Polygon polygon;
    for (const QJsonValue& r : rings) polygon.push_back(RingFromArcs(topo, r.toArray(), used));
    return polygon;
}

// The polygons of each geometry of a named collection; other geometry types
// (and geometries without a shape) give countries without polygons.
std::vector<Country> ReadCountries(const Topology& topo, const QString& object) {
    std::vector<Country> out;
    for (const QJsonValue& g : topo.objects[object].toObject()["geometries"].toArray()) {
        const QJsonObject geometry = g.toObject();
        Country country;
        country.id = geometry["id"].toString();
        const QString type = geometry["type"].toString();
        const QJsonArray arcs = geometry["arcs"].toArray();
        if (type == "Polygon") {
            country.polygons.push_back(PolygonFromArcs(topo, arcs, country.arcs));
        } else if (type == "MultiPolygon") {
            for (const QJsonValue& p : arcs)
                country.polygons.push_back(PolygonFromArcs(topo, p.toArray(), country.arcs));
        }
        out.push_back(std::move(country));
    }
    return out;
}

// Arcs used by two or more countries are land borders.
std::vector<Polyline> BorderLines(const Topology& topo, const std::vector<Country>& countries) {
    std::map<int, int> users;
    for (const Country& c : countries)
        for (int arc : c.arcs) ++users[arc];
    std::vector<Polyline> out;
    for (const auto& [arc, count] : users)
        if (count >= 2) out.push_back(topo.arcs[size_t(arc)]);
    return out;
}

// ---------------------------------------------------------------------------
// Planar shapes. The outlines are cut at the antimeridian, but single steps
// still jump from +180 to -180 where a shape crosses it (Russia, Fiji) or
// goes round a pole (Antarctica). Longitudes are made continuous, and a ring
// that goes all round a pole is closed along that pole; each shape is then
// drawn three times, 360° apart, so every part of it lands on the picture.

constexpr double kWrapOffsets[] = {-360.0, 0.0, 360.0};

Polyline Unwrapped(const Polyline& line) {
    Polyline out;
    out.reserve(line.size() + 2);
    double shift = 0;
    for (const QPointF& p : line) {
        if (!out.empty()) {
            const double step = p.x() + shift - out.back().x();
            if (step > 180) shift -= 360;
            if (step < -180) shift += 360;
        }
        out.emplace_back(p.x() + shift, p.y());
    }
    return out;
}

bool HugsPole(const Ring& ring) {
    return std::all_of(ring.begin(), ring.end(),
                       [](const QPointF& p) { return std::abs(p.y()) > 89.9; });
}

QPolygonF PlanarRing(const Ring& ring) {
    Ring flat = Unwrapped(ring);
    if (flat.size() < 3) return {};
    if (std::abs(flat.back().x() - flat.front().x()) > 180) {
        double meanLat = 0;
        for (const QPointF& p : flat) meanLat += p.y();
        const double pole = meanLat < 0 ? -90.0 : 90.0;
        flat.emplace_back(flat.back().x(), pole);
        flat.emplace_back(flat.front().x(), pole);
    }
    return QPolygonF(QList<QPointF>(flat.begin(), flat.end()));
}

// One path per polygon, holes cut out by the odd-even rule. A ring that only
// runs along a pole (the inner edge Natural Earth gives Antarctica) bounds
// nothing on a flat map and is left out.
std::vector<QPainterPath> PlanarPaths(const std::vector<Polygon>& polygons) {
    std::vector<QPainterPath> out;
    for (const Polygon& polygon : polygons) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const Ring& ring : polygon) {
            if (HugsPole(ring)) continue;
            const QPolygonF flat = PlanarRing(ring);
            if (flat.isEmpty()) continue;
            path.addPolygon(flat);
            path.closeSubpath();
        }
        if (!path.isEmpty()) out.push_back(path);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Coverage grids: one value in [0, 1] per picture pixel, margin included.

struct Grid {
    explicit Grid(Density d)
        : gw(d.GridW()), gh(d.GridH()), margin(d.Margin()), v(size_t(gw * gh), 0.0) {}
    int gw, gh, margin;
    std::vector<double> v;
    // x and y are picture pixels; the margin lies at negative values and beyond the size.
    double At(int x, int y) const { return v[size_t((y + margin) * gw + x + margin)]; }
};

// From geographic position to the sample image: picture pixels, moved by the
// margin and scaled by the sampling.
QTransform SampleTransform(const QTransform& geoToPixel, Density d) {
    return geoToPixel * QTransform::fromTranslate(d.Margin(), d.Margin()) *
           QTransform::fromScale(kSuper, kSuper);
}

QImage BlankSamples(Density d) {
    QImage image(d.GridW() * kSuper, d.GridH() * kSuper, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

Grid AverageSamples(const QImage& samples, Density d) {
    Grid grid(d);
    for (int y = 0; y < grid.gh; ++y) {
        for (int x = 0; x < grid.gw; ++x) {
            int sum = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                const auto* row =
                    reinterpret_cast<const QRgb*>(samples.constScanLine(y * kSuper + sy));
                for (int sx = 0; sx < kSuper; ++sx) sum += qRed(row[x * kSuper + sx]);
            }
            grid.v[size_t(y * grid.gw + x)] = sum / (255.0 * kSuper * kSuper);
        }
    }
    return grid;
}

// The area of the shapes in fill less the area of those in cut.
Grid FillCoverage(const std::vector<QPainterPath>& fill, const std::vector<QPainterPath>& cut,
                  const QTransform& geoToPixel, Density d) {
    QImage samples = BlankSamples(d);
    QPainter painter(&samples);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QTransform toSample = SampleTransform(geoToPixel, d);
    for (const auto& [paths, colour] : {std::pair{&fill, Qt::white}, std::pair{&cut, Qt::black}}) {
        painter.setBrush(colour);
        for (double offset : kWrapOffsets) {
            const QTransform t = QTransform::fromTranslate(offset, 0) * toSample;
            for (const QPainterPath& path : *paths) painter.drawPath(t.map(path));
        }
    }
    painter.end();
    return AverageSamples(samples, d);
}

// Lines widthPx picture pixels wide.
Grid LineCoverage(const std::vector<Polyline>& lines, const QTransform& geoToPixel, double widthPx,
                  Density d) {
    QImage samples = BlankSamples(d);
    QPainter painter(&samples);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, widthPx * kSuper, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QTransform toSample = SampleTransform(geoToPixel, d);
    for (double offset : kWrapOffsets) {
        const QTransform t = QTransform::fromTranslate(offset, 0) * toSample;
        for (const Polyline& line : lines) {
            const Polyline flat = Unwrapped(line);
            painter.drawPolyline(t.map(QPolygonF(QList<QPointF>(flat.begin(), flat.end()))));
        }
    }
    painter.end();
    return AverageSamples(samples, d);
}

// Gaussian blur, separable, clamped at the grid's edges.
Grid Blurred(const Grid& in, double sigma) {
    const int radius = int(std::ceil(3 * sigma));
    std::vector<double> kernel;
    double total = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel.push_back(std::exp(-0.5 * i * i / (sigma * sigma)));
        total += kernel.back();
    }
    for (double& k : kernel) k /= total;
    auto pass = [&](const Grid& src, int dx, int dy) {
        Grid dst = src;
        const int gw = src.gw, gh = src.gh;
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x) {
                double sum = 0;
                for (int i = -radius; i <= radius; ++i) {
                    const int sx = std::clamp(x + i * dx, 0, gw - 1);
                    const int sy = std::clamp(y + i * dy, 0, gh - 1);
                    sum += kernel[size_t(i + radius)] * src.v[size_t(sy * gw + sx)];
                }
                dst.v[size_t(y * gw + x)] = sum;
            }
        }
        return dst;
    };
    return pass(pass(in, 1, 0), 0, 1);
}

// ---------------------------------------------------------------------------
// Colours. The night side shows the picture at a half and an eighth of its
// brightness, and the city marks are red with black, the labels aqua with
// black: so the sea is a calm mid blue (not aqua), the land a muted green
// turning ochre in the great dry belts and grey-white towards the ice, all
// bright enough to read at half brightness.

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(Rgb a, double f) {
    return {a.r * f, a.g * f, a.b * f};
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr Rgb kDeepSea{30, 66, 136};
constexpr Rgb kShelfSea{46, 90, 162};
constexpr Rgb kDryLand{202, 174, 112};
constexpr Rgb kIce{222, 226, 232};

// Vegetation by distance from the equator: lush near it, deeper green in the
// northern forests, grey-brown on the tundra.
Rgb GreenByLatitude(double lat) {
    struct Stop {
        double lat;
        Rgb colour;
    };
    static constexpr Stop kStops[] = {
        {0, {74, 138, 64}},  {20, {104, 150, 72}},  {40, {124, 152, 82}},  {54, {100, 136, 80}},
        {61, {98, 132, 82}}, {68, {130, 140, 108}}, {76, {162, 162, 146}}, {90, {180, 180, 168}},
    };
    const double a = std::min(std::abs(lat), 90.0);
    for (size_t i = 1; i < std::size(kStops); ++i) {
        if (a <= kStops[i].lat) {
            const Stop& lo = kStops[i - 1];
            const Stop& hi = kStops[i];
            return Mix(lo.colour, hi.colour, SmoothStep(lo.lat, hi.lat, a));
        }
    }
    return kStops[std::size(kStops) - 1].colour;
}

// A soft dryness field over the great deserts and steppes, each an ellipse
// (centre, half-axes in degrees, strength).
double Dryness(double lon, double lat) {
    struct Area {
        double lon, lat, rx, ry, strength;
    };
    static constexpr Area kAreas[] = {
        {12, 23, 24, 7, 1.0},     // Sahara
        {-8, 24, 8, 6, 0.9},      // western Sahara
        {46, 23, 10, 7, 1.0},     // Arabia
        {58, 31, 11, 5, 0.75},    // Iran, Afghanistan, Baluchistan
        {62, 43, 12, 5, 0.6},     // Kazakh and Turkmen steppes and deserts
        {88, 40, 12, 4, 0.9},     // Taklamakan
        {104, 42, 11, 4, 0.75},   // Gobi
        {132, -25, 15, 7, 0.95},  // Australian interior
        {20, -24, 6, 6, 0.65},    // Kalahari and Namib
        {-113, 33, 8, 6, 0.7},    // south-western deserts of North America
        {-104, 28, 5, 5, 0.45},   // northern Mexico
        {-70, -23, 3, 10, 0.6},   // Atacama
        {-68, -44, 4, 7, 0.5},    // Patagonia
        {72, 27, 4, 3, 0.55},     // Thar
        {44, 9, 6, 4, 0.5},       // Horn of Africa
    };
    double dry = 0;
    for (const Area& a : kAreas) {
        double dlon = std::remainder(lon - a.lon, 360.0) / a.rx;
        double dlat = (lat - a.lat) / a.ry;
        dry = std::max(dry, a.strength * std::exp(-(dlon * dlon + dlat * dlat)));
    }
    return dry;
}

Rgb LandColour(double lon, double lat) {
    Rgb land = Mix(GreenByLatitude(lat), kDryLand, 0.95 * Dryness(lon, lat));
    // Ice caps of the high Arctic islands.
    return Mix(land, kIce, SmoothStep(74, 82, lat));
}

// Everything a picture is drawn from, in geographic positions.
struct World {
    std::vector<QPainterPath> land;
    std::vector<QPainterPath> iceSheets;  // Antarctica and Greenland
    std::vector<QPainterPath> lakes;
    std::vector<Polyline> borders;
};

struct View {
    const char* fileName;
    QTransform geoToPixel;  // (lon, lat) to continuous picture coordinates
    double borderWidth;     // in pixels
    double borderShade;     // brightness of the land under a border line
};

View WorldView() {
    return {"map_world.bmp", QTransform(kPx, 0, 0, -kPy, 159.5, 79.5), 0.45, 0.8};
}

// b is the west longitude of the view's middle and a its latitude shift, as the
// program's view table gives them.
View RegionalView(const char* fileName, double b, double a) {
    return {fileName, QTransform(3 * kPx, 0, 0, -3 * kPy, 158.5 + 3 * kPx * b, 236.5 - 3 * kPy * a),
            0.7, 0.72};
}

QRgb ToRgb(Rgb c) {
    auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// The picture at density d: the view's geometry and every width in pixels
// scaled by d.scale, so that the pictures of the two densities agree.
QImage Compose(const World& world, const View& view, Density d = {}) {
    const QTransform geoToPixel =
        d.scale == 1 ? view.geoToPixel : view.geoToPixel * QTransform::fromScale(d.scale, d.scale);
    const Grid land = FillCoverage(world.land, world.lakes, geoToPixel, d);
    const Grid ice = FillCoverage(world.iceSheets, {}, geoToPixel, d);
    const Grid borders = LineCoverage(world.borders, geoToPixel, view.borderWidth * d.scale, d);
    const Grid nearLand = Blurred(land, 1.6 * d.scale);
    const QTransform pixelToGeo = geoToPixel.inverted();

    QImage image(d.Width(), d.Height(), QImage::Format_RGB32);
    for (int y = 0; y < d.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < d.Width(); ++x) {
            const QPointF geo = pixelToGeo.map(QPointF(x + 0.5, y + 0.5));
            const double landCover = land.At(x, y);
            const double iceShare = landCover > 0 ? std::min(1.0, ice.At(x, y) / landCover) : 0;
            Rgb ground = Mix(LandColour(geo.x(), geo.y()), kIce, iceShare);
            ground = Mix(ground, Scaled(ground, view.borderShade), std::min(1.0, borders.At(x, y)));
            const Rgb sea = Mix(kDeepSea, kShelfSea, SmoothStep(0.0, 0.45, nearLand.At(x, y)));
            row[x] = ToRgb(Mix(sea, ground, landCover));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Deterministic median-cut reduction to at most 256 colours, without dither.

struct Bin {
    QRgb colour;
    qint64 count;
};
using Box = std::vector<Bin>;

int Channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Count-weighted squared error of the box around its mean, per channel.
std::array<double, 3> Errors(const Box& box) {
    std::array<double, 3> sum{}, sumSq{};
    double n = 0;
    for (const Bin& b : box) {
        for (int ch = 0; ch < 3; ++ch) {
            const double v = Channel(b.colour, ch);
            sum[size_t(ch)] += v * double(b.count);
            sumSq[size_t(ch)] += v * v * double(b.count);
        }
        n += double(b.count);
    }
    std::array<double, 3> err{};
    for (size_t ch = 0; ch < 3; ++ch) err[ch] = sumSq[ch] - sum[ch] * sum[ch] / n;
    return err;
}

double TotalError(const Box& box) {
    const auto e = Errors(box);
    return e[0] + e[1] + e[2];
}

// Splits along the channel of largest error, at the count-weighted median.
std::pair<Box, Box> Split(Box box) {
    const auto e = Errors(box);
    const int ch = int(std::max_element(e.begin(), e.end()) - e.begin());
    std::sort(box.begin(), box.end(), [ch](const Bin& a, const Bin& b) {
        const int va = Channel(a.colour, ch), vb = Channel(b.colour, ch);
        return va != vb ? va < vb : a.colour < b.colour;
    });
    qint64 total = 0;
    for (const Bin& b : box) total += b.count;
    qint64 running = 0;
    size_t cut = 1;
    for (; cut < box.size(); ++cut) {
        running += box[cut - 1].count;
        if (2 * running >= total) break;
    }
    cut = std::clamp<size_t>(cut, 1, box.size() - 1);
    return {Box(box.begin(), box.begin() + long(cut)), Box(box.begin() + long(cut), box.end())};
}

// A box stands for its count-weighted mean, or for a colour that fills half
// of it or more, so large flat areas keep their exact colour.
QRgb Representative(const Box& box) {
    double r = 0, g = 0, b = 0, n = 0;
    const Bin* top = &box.front();
    for (const Bin& bin : box) {
        r += qRed(bin.colour) * double(bin.count);
        g += qGreen(bin.colour) * double(bin.count);
        b += qBlue(bin.colour) * double(bin.count);
        n += double(bin.count);
        if (bin.count > top->count) top = &bin;
    }
    if (2.0 * double(top->count) >= n) return top->colour;
    return qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

int Luma(QRgb c) {
    return 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c);
}

QImage Quantised(const QImage& image) {
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ++histogram[row[x] | 0xff000000u];
    }
    std::vector<Box> boxes(1);
    for (const auto& [colour, count] : histogram) boxes[0].push_back({colour, count});
    while (boxes.size() < 256) {
        size_t worst = 0;
        double worstError = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const double err = boxes[i].size() > 1 ? TotalError(boxes[i]) : 0;
            if (err > worstError) worst = i, worstError = err;
        }
        if (worstError <= 0) break;
        auto [lo, hi] = Split(std::move(boxes[worst]));
        boxes[worst] = std::move(lo);
        boxes.push_back(std::move(hi));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) palette.push_back(Representative(box));
    std::sort(palette.begin(), palette.end(),
              [](QRgb a, QRgb b) { return Luma(a) != Luma(b) ? Luma(a) < Luma(b) : a < b; });
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());

    auto nearest = [&palette](QRgb c) {
        int best = 0;
        long bestDist = -1;
        for (int i = 0; i < palette.size(); ++i) {
            const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                       db = qBlue(c) - qBlue(palette[i]);
            const long d = dr * dr + dg * dg + db * db;
            if (bestDist < 0 || d < bestDist) best = i, bestDist = d;
        }
        return best;
    };
    std::map<QRgb, int> index;
    for (const auto& [colour, count] : histogram) index[colour] = nearest(colour);

    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) dst[x] = uchar(index[src[x] | 0xff000000u]);
    }
    return out;
}

// ---------------------------------------------------------------------------

bool LoadWorld(const QString& dataDir, World& world) {
    Topology topo;
    const QString path = QDir(dataDir).filePath("countries-50m.json");
    if (!LoadTopology(path, topo)) {
        std::fprintf(stderr, "mapgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    const std::vector<Country> countries = ReadCountries(topo, "countries");
    for (const Country& land : ReadCountries(topo, "land")) {
        const auto paths = PlanarPaths(land.polygons);
        world.land.insert(world.land.end(), paths.begin(), paths.end());
    }
    const QString kIceSheets[] = {"010", "304"};  // Antarctica, Greenland
    for (const Country& c : countries) {
        if (std::find(std::begin(kIceSheets), std::end(kIceSheets), c.id) == std::end(kIceSheets))
            continue;
        const auto paths = PlanarPaths(c.polygons);
        world.iceSheets.insert(world.iceSheets.end(), paths.begin(), paths.end());
    }
    world.borders = BorderLines(topo, countries);
    for (const zn::tools::LakeOutline& lake : zn::tools::kLakes) {
        Ring ring;
        for (std::size_t i = 0; i < lake.points; ++i)
            ring.emplace_back(lake.lonLat[2 * i], lake.lonLat[2 * i + 1]);
        const auto paths = PlanarPaths({Polygon{ring}});
        world.lakes.insert(world.lakes.end(), paths.begin(), paths.end());
    }
    if (world.land.empty()) {
        std::fprintf(stderr, "mapgen: no land in %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapgen <world-atlas data folder> <output folder>\n");
        return 2;
    }
    World world;
    if (!LoadWorld(QString::fromLocal8Bit(argv[1]), world)) return 1;

    const View views[] = {
        WorldView(),
        RegionalView("map_eu.bmp", -40, 20),
        RegionalView("map_na.bmp", 110, 10),
    };
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    for (const View& view : views) {
        const QImage picture = Quantised(Compose(world, view));
        const QString path = outDir.filePath(view.fileName);
        if (!zn::tools::WriteFileBytes(path, zn::tools::EncodeBmp8(picture))) {
            std::fprintf(stderr, "mapgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %lld colours\n", qPrintable(path), qlonglong(picture.colorCount()));
        // The companion for screens of twice the density, in full colour:
        // "map_world@2x.png" beside "map_world.bmp".
        const QString path2x =
            outDir.filePath(QString::fromLatin1(view.fileName).replace(".bmp", "@2x.png"));
        if (!Compose(world, view, Density{2}).save(path2x, "PNG")) {
            std::fprintf(stderr, "mapgen: cannot write %s\n", qPrintable(path2x));
            return 1;
        }
        std::printf("%s\n", qPrintable(path2x));
    }
    return 0;
}
