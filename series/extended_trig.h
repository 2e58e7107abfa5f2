// Cosine and sine of an 80-bit extended argument, with an 80-bit extended result.
//
// On x86 the processor's own extended cosine and sine (the x87 instructions fcos and
// fsin) do the work. They take arguments below 2^63 in size, but they reduce by π
// with a 66-bit approximation of their own, which loses accuracy for large arguments;
// so the argument is first brought into [-π, π] here, modulo 2π in extended precision
// (Cody and Waite: 2π split into a 40-bit head, whose multiples up to 2^24 are exact,
// and a 64-bit tail). What is left of the argument is then good to the last bit of the
// extended format, and so is the result, for arguments up to 2^26 radians: far beyond
// the some 10^5 radians the planetary series reach over the years they are used.
// Larger arguments, infinities and NaNs go to the C library, as do other processors.
#pragma once
#include <cmath>

namespace extended_trig_detail {

#if defined(__x86_64__) || defined(__i386__)
constexpr long double kInvTwoPi = 0xa2f9836e4e44152ap-66L;   // 1 / 2π
constexpr long double kTwoPiHead = 0xc90fdaa221p-37L;        // 2π to 40 bits
constexpr long double kTwoPiTail = 0xd18469898cc51702p-102L;  // 2π - head, to 64 bits
constexpr long double kRoundingShift = 0x1.8p63L;            // adding it rounds to a whole number
constexpr long double kReducedLimit = 0x1p26L;

// x less the nearest whole multiple of 2π, in [-π, π]; for |x| < kReducedLimit.
inline long double ReduceTwoPi(long double x) {
    const long double n = (x * kInvTwoPi + kRoundingShift) - kRoundingShift;
    return (x - n * kTwoPiHead) - n * kTwoPiTail;
}
#endif

}  // namespace extended_trig_detail

inline long double ExtendedCos(long double x) {
#if defined(__x86_64__) || defined(__i386__)
    using namespace extended_trig_detail;
    if (!(std::fabs(x) < kReducedLimit)) return std::cos(x);
    long double c = ReduceTwoPi(x);
    __asm__("fcos" : "+t"(c));
    return c;
#else
    return std::cos(x);
#endif
}

inline long double ExtendedSin(long double x) {
#if defined(__x86_64__) || defined(__i386__)
    using namespace extended_trig_detail;
    if (!(std::fabs(x) < kReducedLimit)) return std::sin(x);
    long double s = ReduceTwoPi(x);
    __asm__("fsin" : "+t"(s));
    return s;
#else
    return std::sin(x);
#endif
}

// Sine and cosine of one extended argument together (the x87 fsincos on x86), as exact as
// ExtendedSin and ExtendedCos.
struct TExtendedSinCos {
    long double Sin;
    long double Cos;
};
inline TExtendedSinCos ExtendedSinCos(long double x) {
#if defined(__x86_64__) || defined(__i386__)
    using namespace extended_trig_detail;
    if (!(std::fabs(x) < kReducedLimit)) return {std::sin(x), std::cos(x)};
    long double c = ReduceTwoPi(x), s;
    __asm__("fsincos" : "+t"(c), "=u"(s));
    return {s, c};
#else
    return {std::sin(x), std::cos(x)};
#endif
}

// Arc tangent of y / x in the quadrant of (x, y), 80-bit extended: the processor's own
// fpatan on x86, which is exact to the last bit of the format and needs no reduction.
inline long double ExtendedAtan2(long double y, long double x) {
#if defined(__x86_64__) || defined(__i386__)
    long double r;
    __asm__("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
#else
    return std::atan2(y, x);
#endif
}

inline long double ExtendedAtan(long double x) { return ExtendedAtan2(x, 1.0L); }
