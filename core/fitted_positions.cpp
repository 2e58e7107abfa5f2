#include "core/fitted_positions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/body_dispatcher.h"
#include "core/pluto.h"
#include "series/vsop_double.h"
#include "vcl/runtime/parallel.h"

namespace sky {

namespace {

constexpr long double Epoch = 2451545.0L;  // segments are counted from J2000
constexpr long double PiL = 3.141592653589793238462643383279502884L;

}  // namespace

TChebyshevFit::TChebyshevFit(TFunction function, double segmentDays, int degree, double directFrom)
    : function_(std::move(function)),
      length_(segmentDays),
      degree_(degree),
      directFirst_(std::isfinite(directFrom) ? SegmentIndex(directFrom) : std::numeric_limits<long>::max()) {
    static std::atomic<unsigned long> count{0};
    id_ = ++count;
}

long TChebyshevFit::SegmentIndex(long double jd) const {
    return static_cast<long>(std::floor((jd - Epoch) / static_cast<long double>(length_)));
}

long double TChebyshevFit::Node(long index, int j) const {
    // The n Chebyshev nodes of the first kind: x_j = cos theta_j, theta_j = pi (j + 1/2) / n.
    const int n = degree_ + 1;
    const long double half = static_cast<long double>(length_) / 2;
    const long double middle = Epoch + static_cast<long double>(index) * length_ + half;
    return middle + half * std::cos(PiL * (j + 0.5L) / n);
}

TChebyshevFit::TSegment TChebyshevFit::FromNodes(const std::array<long double, 3>* values) const {
    // Interpolation at the nodes: c_m = 2/n sum f(x_j) cos(m theta_j), the first coefficient halved.
    const int n = degree_ + 1;
    TSegment s;
    s.Coefficients.assign(static_cast<size_t>(3 * n), 0.0);
    for (int c = 0; c < 3; ++c)
        for (int m = 0; m < n; ++m) {
            long double sum = 0;
            for (int j = 0; j < n; ++j)
                sum += values[static_cast<size_t>(j)][static_cast<size_t>(c)] * std::cos(m * (PiL * (j + 0.5L) / n));
            sum *= 2.0L / n;
            if (m == 0) sum /= 2;
            s.Coefficients[static_cast<size_t>(c * n + m)] = static_cast<double>(sum);
        }
    return s;
}

TChebyshevFit::TSegment TChebyshevFit::Fit(long index) const {
    const int n = degree_ + 1;
    std::vector<std::array<long double, 3>> values(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) values[static_cast<size_t>(j)] = function_(Node(index, j));
    return FromNodes(values.data());
}

void TChebyshevFit::Prepare(double from, double to, unsigned threads) {
    if (!(to >= from)) return;
    const long first = SegmentIndex(from), last = std::min(SegmentIndex(to), directFirst_ - 1);
    if (last < first) return;
    const size_t count = static_cast<size_t>(last - first + 1), n = static_cast<size_t>(degree_ + 1);
    const auto kept = [&](long index) {
        return index >= preparedFirst_ && index < preparedFirst_ + static_cast<long>(prepared_.size());
    };
    // The function at every node of every new segment, spread over the threads node by node
    // (a short span has fewer segments than there are threads), then the segments.
    std::vector<std::array<long double, 3>> values(count * n);
    vcl::RunParallel(values.size(), threads, [&](size_t k) {
        const long index = first + static_cast<long>(k / n);
        if (!kept(index)) values[k] = function_(Node(index, static_cast<int>(k % n)));
    });
    std::vector<TSegment> segments(count);
    vcl::RunParallel(count, threads, [&](size_t i) {
        const long index = first + static_cast<long>(i);
        segments[i] = kept(index) ? prepared_[static_cast<size_t>(index - preparedFirst_)] : FromNodes(&values[i * n]);
    });
    preparedFirst_ = first;
    prepared_ = std::move(segments);
}

std::vector<long> TChebyshevFit::SegmentsOver(double from, double to) const {
    std::vector<long> segments;
    if (!(to >= from)) return segments;
    const long last = std::min(SegmentIndex(to), directFirst_ - 1);
    for (long i = SegmentIndex(from); i <= last; ++i) segments.push_back(i);
    return segments;
}

const TChebyshevFit::TSegment* TChebyshevFit::Made(long index) const {
    // Each thread keeps the segments it used last at hand, so that the threads of a search do
    // not queue for the lock at every instant.
    struct TAtHand {
        unsigned long Fit = 0;
        long Index = 0;
        std::shared_ptr<const TSegment> Segment;
    };
    constexpr size_t AtHand = 32;
    thread_local std::array<TAtHand, AtHand> atHand;
    TAtHand& slot = atHand[(id_ * 7 + static_cast<unsigned long>(index)) % AtHand];
    if (slot.Fit == id_ && slot.Index == index) return slot.Segment.get();
    slot.Segment = Shared(index);
    slot.Fit = id_;
    slot.Index = index;
    return slot.Segment.get();
}

std::shared_ptr<const TChebyshevFit::TSegment> TChebyshevFit::Shared(long index) const {
    std::shared_ptr<TMade> made;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        auto it = made_.find(index);
        if (it == made_.end()) {
            if (made_.size() >= MadeLimit) made_.clear();
            it = made_.emplace(index, std::make_shared<TMade>()).first;
        }
        made = it->second;
    }
    // Fitted outside the lock, once: threads that want other segments go on meanwhile.
    std::call_once(made->Once, [&] {
        made->Segment = Fit(index);
        made->Ready = true;
    });
    return std::shared_ptr<const TSegment>(made, &made->Segment);
}

void TChebyshevFit::Fill(const std::vector<long>& segments, unsigned threads) const {
    std::vector<std::pair<long, std::shared_ptr<TMade>>> missing;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        for (long index : segments) {
            if (index >= directFirst_) continue;
            auto it = made_.find(index);
            if (it == made_.end()) {
                if (made_.size() >= MadeLimit) made_.clear();
                it = made_.emplace(index, std::make_shared<TMade>()).first;
            }
            if (!it->second->Ready) missing.emplace_back(index, it->second);
        }
    }
    if (missing.empty()) return;
    // Node by node: a few segments keep every thread busy, where segment by segment one
    // thread would fit while the others wait for it.
    const size_t n = static_cast<size_t>(degree_ + 1);
    std::vector<long double> nodes(missing.size() * n);
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k] = Node(missing[k / n].first, static_cast<int>(k % n));
    const std::vector<std::array<long double, 3>> values = vcl::ParallelValues<std::array<long double, 3>>(
        nodes.size(), threads, [&](size_t k) { return function_(nodes[k]); });
    vcl::RunParallel(missing.size(), threads, [&](size_t i) {
        TMade& made = *missing[i].second;
        std::call_once(made.Once, [&] {
            made.Segment = FromNodes(&values[i * n]);
            made.Ready = true;
        });
    });
}

std::array<double, 3> TChebyshevFit::At(long double jd) const {
    const long index = SegmentIndex(jd);
    if (index >= directFirst_) {
        const std::array<long double, 3> v = function_(jd);
        return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
    }
    if (index >= preparedFirst_ && index < preparedFirst_ + static_cast<long>(prepared_.size()))
        return Evaluate(prepared_[static_cast<size_t>(index - preparedFirst_)], index, jd);
    return Evaluate(*Made(index), index, jd);
}

std::array<double, 3> TChebyshevFit::Evaluate(const TSegment& s, long index, long double jd) const {
    const long double start = Epoch + static_cast<long double>(index) * length_;
    const double x = static_cast<double>(2 * (jd - start) / static_cast<long double>(length_) - 1);
    const int n = degree_ + 1;
    std::array<double, 3> out{};
    for (int c = 0; c < 3; ++c) {
        // Clenshaw's recurrence.
        const double* k = s.Coefficients.data() + c * n;
        double b1 = 0, b2 = 0;
        for (int m = n - 1; m >= 1; --m) {
            const double b = k[m] + 2 * x * b1 - b2;
            b2 = b1;
            b1 = b;
        }
        out[static_cast<size_t>(c)] = k[0] + x * b1 - b2;
    }
    return out;
}

// --- every body -------------------------------------------------------------------------------

namespace {

constexpr int MoonFit = BodyMoonNumber;  // 10
constexpr int PlutoJ2000Fit = 11;

struct TFitShape {
    double SegmentDays;
    int Degree;
};
// Index: 1 .. 9 the planets and Pluto (3 the Earth), 10 the Moon; 0 unused. Chosen from the
// largest differences from the series at random instants of 1700 .. 2150, the segments long
// and the degrees high (a segment costs degree + 1 evaluations of the series, an instant only
// the recurrence): the Earth's monthly wobble about the Earth-Moon barycentre asks for the
// highest degree, and Neptune's series has terms of a few weeks.
// Largest differences seen, AU: Mercury 1e-14, Venus 3e-15, the Earth 2e-14, Mars 3e-13,
// Jupiter 2e-13, Saturn 1.5e-12, Uranus 2.4e-12, Neptune 6e-13, Pluto (to its hand-over)
// 7e-13; the Moon 7e-11 of its distance, which is the rounding of its own series.
constexpr TFitShape Shapes[11] = {{0, 0},    {32, 28},  {64, 24},  {64, 44},  {64, 16}, {128, 24},
                                  {128, 28}, {128, 28}, {64, 24},  {128, 24}, {16, 26}};

}  // namespace

double TFittedPositions::SegmentDaysOf(int body) { return body >= 1 && body <= 10 ? Shapes[body].SegmentDays : 0; }
int TFittedPositions::DegreeOf(int body) { return body >= 1 && body <= 10 ? Shapes[body].Degree : 0; }

bool TFittedPositions::Pays(const std::vector<int>& bodies, double days, size_t instants) {
    double fitted = 0;
    for (int body : bodies)
        if (body >= BodyMercury && body <= BodyMoonNumber)
            fitted += (days / SegmentDaysOf(body) + 1) * (DegreeOf(body) + 1);
    return fitted < static_cast<double>(instants);
}

TFittedPositions::TFittedPositions() {
    for (int body = BodyMercury; body <= BodyPluto; ++body)
        fits_[static_cast<size_t>(body)] = std::make_unique<TChebyshevFit>(
            [body](long double jd) {
                std::array<long double, 3> v;
                double x, y, z;
                // The eight planets from the series in double precision (a few 1e-13 AU from
                // the extended sums, 1e-8" seen from the Earth); Pluto from its own routine.
                if (body != BodyPluto && VsopPlanetDouble(body, static_cast<double>((jd - Epoch) / 365250.0L), x, y, z))
                    v = {x, y, z};
                else
                    VsopHeliocentric(body, jd, v[0], v[1], v[2]);
                return v;
            },
            Shapes[body].SegmentDays, Shapes[body].Degree,
            body == BodyPluto ? static_cast<double>(PlutoBlendStartJD) : HUGE_VAL);
    fits_[MoonFit] = std::make_unique<TChebyshevFit>(
        [](long double jd) {
            const TVec3 v = QuickMoonGeocentricJ2000Km(static_cast<double>(jd));
            return std::array<long double, 3>{v[0], v[1], v[2]};
        },
        Shapes[MoonFit].SegmentDays, Shapes[MoonFit].Degree);
    fits_[PlutoJ2000Fit] = std::make_unique<TChebyshevFit>(
        [](long double jd) {
            std::array<long double, 3> v;
            // The series' own argument: a double instant, as HeliocentricJ2000 passes it.
            PlutoEquatorial(v[0], v[1], v[2], static_cast<double>(jd));
            return v;
        },
        Shapes[BodyPluto].SegmentDays, Shapes[BodyPluto].Degree, static_cast<double>(PlutoBlendStartJD));
}

template <typename Method>
void TFittedPositions::ForFits(const std::vector<int>& bodies, unsigned quantities, Method method) {
    for (int body : bodies) {
        if (body == BodyMoonNumber) {
            method(*fits_[MoonFit]);
            continue;
        }
        if (body < BodyMercury || body > BodyPluto) continue;
        if (body != BodyPluto || (quantities & EclipticPlaces) != 0) method(*fits_[static_cast<size_t>(body)]);
        if (body == BodyPluto && (quantities & J2000Places) != 0) method(*fits_[PlutoJ2000Fit]);
    }
}

void TFittedPositions::Prepare(const std::vector<int>& bodies, double from, double to, unsigned quantities,
                               unsigned threads) {
    ForFits(bodies, quantities, [&](TChebyshevFit& f) { f.Prepare(from, to, threads); });
}

void TFittedPositions::Fill(const std::vector<int>& bodies, double from, double to, unsigned quantities,
                            unsigned threads) {
    ForFits(bodies, quantities, [&](TChebyshevFit& f) { f.Fill(f.SegmentsOver(from, to), threads); });
}

TFittedPositions& SearchPositions() {
    static TFittedPositions positions;
    return positions;
}

TVec3 TFittedPositions::Heliocentric(int body, double jdTT) const {
    if (body == BodyPluto) return fits_[PlutoJ2000Fit]->At(jdTT);
    if (body < BodyMercury || body > BodyNeptune) return {0, 0, 0};
    const std::array<double, 3> v = fits_[static_cast<size_t>(body)]->At(jdTT);
    return EquatorialFromEclipticJ2000(v[0], v[1], v[2]);
}

TVec3 TFittedPositions::MoonKm(double jdTT) const { return fits_[MoonFit]->At(jdTT); }

void TFittedPositions::Ecliptic(int body, long double jd, long double& x, long double& y, long double& z) const {
    if (body < BodyMercury || body > BodyPluto) {
        x = y = z = 0;
        return;
    }
    const std::array<double, 3> v = fits_[static_cast<size_t>(body)]->At(jd);
    x = v[0];
    y = v[1];
    z = v[2];
}

}  // namespace sky
