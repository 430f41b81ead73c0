// SPDX-License-Identifier: GPL-3.0-or-later
// Functions derived from the elementary ones: the power x^y and the inverse sine and cosine.
#include "Aritmetika.hpp"

namespace lancanica {

// Method: x^y = e^(y ln x).
// Special cases: 0^y = 0 for y > 0, 0^0 = 1 (the limit the formulas here need at a zero
// difference of temperatures), 1^y = 1 exactly (ln 1 = 0); x < 0 gives Ln's invalid operation; a
// quiet NaN passes.
// Accuracy: Ln(x) = ln x (1 + e1) with |e1| <= 2^-63 (1 ulp); the product y Ln(x) rounds with
// |e2| <= 2^-64, so the argument of Eksp is off by at most |y ln x| (2^-63 + 2^-64 + 2^-127);
// e^(t + dt) = e^t (1 + dt + ...), and Eksp adds its own 1 ulp. The relative error is below
// 2^-63 (1 + 2 |y ln x|): within 1 ulp + 4 |y ln x| ulp. The formulas here take |y ln x| < 40.
Broj NaStepen(Broj x, Broj y)
{
    if (x == 0 && y >= 0)
        return y > 0 ? Broj{0} : Broj{1};
    return Eksp(y * Ln(x));
}

// Method: asin x = atan(x / sqrt(1 - x^2)), 1 - x^2 as (1 - x)(1 + x).
// Special cases: +-1 give +-pi/2 exactly rounded; |x| > 1 makes the root of a negative number (an
// invalid operation); a quiet NaN passes.
// Accuracy: for |x| >= 1/2, 1 - |x| is exact (Sterbenz) and 1 + |x| rounds once; below 1/2 both
// round once. The product and the root add 1 ulp and 1/2 ulp, the quotient 1/2 ulp: the argument
// of Arctg is within 2.5 ulp (2^-62.7 relative). atan's condition number x/((1 + x^2) atan x) is
// at most 1, so for |x| <= 1/2 the result is within 2^-62 relative (3 ulp with Arctg's own);
// above, the absolute error is at most 2^-62 times the relative error's amplification
// 1/sqrt(1 - |x|), as the formula's own sensitivity near 1.
Broj Arcsin(Broj x)
{
    if (x == 1 || x == -1)
        return x * (Pi / 2);
    return Arctg(x / Koren((1 - x) * (1 + x)));
}

// Method: acos x = 2 atan(sqrt((1 - x) / (1 + x))).
// Special cases: acos 1 = 0, acos(-1) = pi (the quotient would divide by zero); |x| > 1 makes the
// root of a negative number (invalid); a quiet NaN passes.
// Accuracy: for x > -1/2, 1 - x and 1 + x round at most once each, the quotient and the root add
// 1/2 ulp each (the root halves the relative error of its argument): the argument of Arctg is
// within 1.5 ulp; atan's condition number is at most 1 and the doubling is exact: within 2^-61
// relative (4 ulp) with Arctg's own.
Broj Arccos(Broj x)
{
    if (x == -1)
        return Pi;
    return 2 * Arctg(Koren((1 - x) / (1 + x)));
}

} // namespace lancanica
