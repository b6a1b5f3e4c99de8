/*
 * Turns a picture into an 8-bit indexed one whose entry 0 is a reserved key colour. Pixels of
 * other colours are counted into swatches; 255 or fewer of these become the palette as they are.
 * With more, the swatches are cut into boxes, the box means become entries, and those are refined
 * against the whole histogram. Last, each distinct colour is mapped to its nearest entry and the
 * pixels are written through that map.
 */
#include "tools/palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace zn::tools {

namespace {

struct Swatch {
    QRgb rgb;
    long long count;
};

using Box = std::vector<Swatch>;

int Component(QRgb c, int channel) {
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

struct Stats {
    std::array<double, 3> mean{};
    std::array<double, 3> spread{};  // count-weighted sum of squared deviations
    double Error() const { return spread[0] + spread[1] + spread[2]; }
};

// The box must not be empty, since the total count is a divisor.
Stats Measure(const Box& box) {
    Stats s;
    long long total = 0;
    std::array<double, 3> sum{}, sum2{};
    for (const Swatch& w : box) {
        total += w.count;
        for (int c = 0; c < 3; ++c) {
            const double v = Component(w.rgb, c);
            sum[c] += v * double(w.count);
            sum2[c] += v * v * double(w.count);
        }
    }
    for (int c = 0; c < 3; ++c) {
        s.mean[c] = sum[c] / double(total);
        // Sum of squares minus squared sum over the count: values 10 and 20 with counts 3 and 1
        // give sum 50, mean 12.5, sum2 700 and spread 700 - 625 = 75.
        s.spread[c] = sum2[c] - sum[c] * s.mean[c];
    }
    return s;
}

QRgb MeanColour(const Stats& s) {
    auto round = [](double v) { return std::clamp(int(v + 0.5), 0, 255); };
    return qRgb(round(s.mean[0]), round(s.mean[1]), round(s.mean[2]));
}

// Splits the box along its widest-spread channel at the count-weighted median.
std::pair<Box, Box> Split(Box box) {
    const Stats s = Measure(box);
    const int channel = int(std::max_element(s.spread.begin(), s.spread.end()) - s.spread.begin());
    std::sort(box.begin(), box.end(), [channel](const Swatch& a, const Swatch& b) {
        const int ca = Component(a.rgb, channel), cb = Component(b.rgb, channel);
        // Ties fall back to the whole value, so swatches equal in this channel still have one
        // fixed order.
        return ca != cb ? ca < cb : a.rgb < b.rgb;
    });
    long long total = 0;
    for (const Swatch& w : box) total += w.count;
    long long run = 0;
    size_t cut = 1;
    for (; cut < box.size(); ++cut) {
        run += box[cut - 1].count;
        if (2 * run >= total) break;
    }
    // Counts 1, 1, 10 do not reach half before the last swatch, so the loop ends with cut at 3 and
    // this pulls it back to 2. Given at least two swatches, neither half is empty.
    cut = std::min(cut, box.size() - 1);
    return {Box(box.begin(), box.begin() + long(cut)), Box(box.begin() + long(cut), box.end())};
}

long long Distance(QRgb a, QRgb b) {
    const long long dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

int Nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0;
    long long bestDist = Distance(palette[0], c);
    for (int i = 1; i < int(palette.size()); ++i) {
        const long long d = Distance(palette[size_t(i)], c);
        if (d < bestDist) best = i, bestDist = d;
    }
    return best;
}

std::vector<QRgb> MedianCut(const Box& all, int maxColours) {
    std::vector<Box> boxes{all};
    while (int(boxes.size()) < maxColours) {
        int worst = -1;
        double worstError = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A single swatch cannot be split, yet rounding could give it a tiny error above 0.
            if (boxes[size_t(i)].size() < 2) continue;
            const double e = Measure(boxes[size_t(i)]).Error();
            if (e > worstError) worst = i, worstError = e;
        }
        if (worst < 0) break;
        auto [a, b] = Split(boxes[size_t(worst)]);
        boxes[size_t(worst)] = std::move(a);
        boxes.push_back(std::move(b));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) palette.push_back(MeanColour(Measure(b)));
    return palette;
}

// A few rounds of moving each entry to the mean of the colours nearest to it.
void Refine(std::vector<QRgb>& palette, const Box& all, int rounds) {
    for (int r = 0; r < rounds; ++r) {
        std::vector<Box> groups(palette.size());
        // Grouping uses the palette as it stood at the start of the round; entries move only
        // afterwards. An entry that attracts nothing keeps its colour, as Measure cannot take an
        // empty box.
        for (const Swatch& w : all) groups[size_t(Nearest(palette, w.rgb))].push_back(w);
        for (size_t i = 0; i < palette.size(); ++i)
            if (!groups[i].empty()) palette[i] = MeanColour(Measure(groups[i]));
    }
}

}  // namespace

QImage QuantiseWithKey(const QImage& rgb, QRgb key) {
    const QImage src = rgb.convertToFormat(QImage::Format_RGB32);
    // RGB32 pixels are stored as 0xffRRGGBB, so the key needs the same top byte to compare equal.
    key |= 0xff000000u;
    std::map<QRgb, long long> histogram;
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if (row[x] != key) ++histogram[row[x]];
    }
    Box all;
    for (const auto& [c, n] : histogram) all.push_back({c, n});

    std::vector<QRgb> palette;
    // Entry 0 belongs to the key, which leaves 255 for the rest.
    if (all.size() <= 255) {
        for (const Swatch& w : all) palette.push_back(w.rgb);
    } else {
        palette = MedianCut(all, 255);
        Refine(palette, all, 4);
    }
    for (QRgb& c : palette)
        if (c == key) c = qRgb(qRed(key), qGreen(key) - 1, qBlue(key));  // keep the key unique

    std::map<QRgb, int> index;
    for (const Swatch& w : all) index[w.rgb] = 1 + (palette.empty() ? 0 : Nearest(palette, w.rgb));

    QImage out(src.size(), QImage::Format_Indexed8);
    QList<QRgb> table{key};
    for (QRgb c : palette) table.push_back(c);
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        // Every non-key colour is already in index, so the lookup adds nothing; the largest value,
        // 1 + 254, still fits a byte.
        for (int x = 0; x < src.width(); ++x) dst[x] = uchar(row[x] == key ? 0 : index[row[x]]);
    }
    return out;
}

}  // namespace zn::tools
