#pragma once
// A binomial window's state for n and p, with mu, sigma and the table filled.
#include "distributions/BinomialModel.h"

namespace testing_binomial {

inline zenoval::BinomialState With(int n, float p) {
    zenoval::BinomialState s;
    s.BinomialN = n;
    s.BinomialP = p;
    zenoval::BinomialRefresh(s);
    return s;
}

}  // namespace testing_binomial
