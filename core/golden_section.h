#pragma once

// The place of the least value of f in [a, b], where f falls and then rises: golden-section
// search, the bracket narrowed until it is under `tolerance` wide (or `maxSteps` times).
template <typename F>
double GoldenSectionMinimum(const F& f, double a, double b, double tolerance, int maxSteps = 200) {
    const double g = 0.6180339887498949;  // (sqrt(5) - 1) / 2
    double c = b - g * (b - a), d = a + g * (b - a), fc = f(c), fd = f(d);
    for (int i = 0; i < maxSteps && b - a > tolerance; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    return 0.5 * (a + b);
}
