// Positions for tables and searches: the series' own values replaced, over the instants a
// table or a search walks, by Chebyshev polynomials fitted to them.
//
// The time line is cut into segments of a fixed length per body, counted from J2000, so a
// fitted value depends only on the body and the instant (never on the span asked for, the
// order of the requests or the thread that makes them). Each segment is fitted once from the
// full series at the Chebyshev nodes of its degree (the eight planets' series summed in double
// precision, series/vsop_double.h) and evaluated by Clenshaw's recurrence.
// Segment lengths and degrees keep the fit within a few 1e-12 AU of the planetary series
// (1e-7" seen from the Earth) and the Moon within the rounding of its own series (2e-5"),
// far below what the series themselves are good for and than the digits the tables print.
#pragma once
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/apparent_places.h"

namespace sky {

// One three-component function of the instant, fitted segment by segment. Segments are made
// on first use (thread-safe) or beforehand over a span (Prepare, before the workers start;
// reading a prepared segment takes no lock).
class TChebyshevFit {
public:
    using TFunction = std::function<std::array<long double, 3>(long double jd)>;
    // From the segment that holds `directFrom` on, the function's own values are given (a
    // function that is not smooth there: Pluto's hand-over from its series to its table).
    TChebyshevFit(TFunction function, double segmentDays, int degree, double directFrom = HUGE_VAL);
    TChebyshevFit(const TChebyshevFit&) = delete;
    TChebyshevFit& operator=(const TChebyshevFit&) = delete;

    // Fits every segment that meets [from, to] now, on up to `threads` threads (0: one per
    // processor). Not to be called while another thread uses the fit.
    void Prepare(double from, double to, unsigned threads);
    // The segments that meet [from, to], for Fill.
    std::vector<long> SegmentsOver(double from, double to) const;
    // Makes a segment now, as if asked for (thread-safe): to fill a span for a fit in use by
    // other threads, the segments of several fits spread over the threads together.
    void Fill(long segment) const { (void)Shared(segment); }
    // Makes those of `segments` not made yet, the function's values at their nodes spread over
    // up to `threads` threads (thread-safe, as Fill).
    void Fill(const std::vector<long>& segments, unsigned threads) const;
    std::array<double, 3> At(long double jd) const;

    double SegmentDays() const { return length_; }
    int Degree() const { return degree_; }

private:
    struct TSegment {
        std::vector<double> Coefficients;  // (degree + 1) per component
    };
    long SegmentIndex(long double jd) const;
    // Node j of a segment, the segment from the function's values at its nodes, and both.
    long double Node(long index, int j) const;
    TSegment FromNodes(const std::array<long double, 3>* values) const;
    TSegment Fit(long index) const;
    // Through the thread's segments at hand: valid until the thread's next call.
    const TSegment* Made(long index) const;
    std::shared_ptr<const TSegment> Shared(long index) const;  // through the lock
    std::array<double, 3> Evaluate(const TSegment& s, long index, long double jd) const;

    TFunction function_;
    double length_;
    int degree_;
    long directFirst_;
    unsigned long id_;  // tells the fits apart in each thread's segments at hand
    long preparedFirst_ = 0;
    std::vector<TSegment> prepared_;
    mutable std::mutex lock_;
    // Segments made on demand, at most MadeLimit of them (then they start afresh: a search
    // over centuries keeps no more than a few megabytes).
    static constexpr size_t MadeLimit = 4096;
    struct TMade {
        std::once_flag Once;  // one thread fits, the others wanting the segment wait for it
        TSegment Segment;
        std::atomic<bool> Ready{false};
    };
    mutable std::unordered_map<long, std::shared_ptr<TMade>> made_;
};

// Fitted positions of every body. One object serves any number of threads at once.
class TFittedPositions : public TPositionSource {
public:
    TFittedPositions();
    // What Prepare fits.
    enum TQuantity : unsigned { EclipticPlaces = 1, J2000Places = 2 };
    // Fits the segments of `bodies` (0 the Sun, 1 .. 9, 10 the Moon) that meet [from, to], in
    // the quantities asked for, on up to `threads` threads. The Sun's place (the origin) needs
    // no fit. Before the workers start; the rest is fitted as it is asked for.
    void Prepare(const std::vector<int>& bodies, double from, double to, unsigned quantities, unsigned threads = 0);

    TVec3 Heliocentric(int body, double jdTT) const override;
    TVec3 MoonKm(double jdTT) const override;
    void Ecliptic(int body, long double jd, long double& x, long double& y, long double& z) const override;

    // Whether fitting `bodies` over `days` costs fewer evaluations of the series than taking
    // them at `instants` instants.
    static bool Pays(const std::vector<int>& bodies, double days, size_t instants);
    // The segment length (days) and degree of a body's fit (3 the Earth, 10 the Moon).
    static double SegmentDaysOf(int body);
    static int DegreeOf(int body);

    // Fills the segments of `bodies` over [from, to] for a fit in use by other threads.
    void Fill(const std::vector<int>& bodies, double from, double to, unsigned quantities, unsigned threads = 0);

private:
    template <typename Method>
    void ForFits(const std::vector<int>& bodies, unsigned quantities, Method method);
    // [1 .. 9]: VsopHeliocentric of the planets and Pluto; [10]: the Moon (J2000 equator, km);
    // [11]: Pluto on the J2000 equator.
    std::array<std::unique_ptr<TChebyshevFit>, 12> fits_;
};

// The fit the searches share (the conjunction finders): its segments are kept from one search
// to the next.
TFittedPositions& SearchPositions();

}  // namespace sky
