#pragma once

#include "exercises/reaction.h"

#include <span>
#include <string>
#include <vector>

namespace borilkax {

struct Verdict {
    CheckBranch branch;
    int arrangement = 0; // with AllRight: the matching arrangement, numbered from 1
    bool operator==(const Verdict &) const = default;
};

// Every accepted filling of the reaction's boxes, in the order of their numbers.
// Two products: P Q, Q P. Three products: P Q R, P R Q, Q P R, Q R P, R Q P, R P Q.
std::vector<Arrangement> arrangements(const Reaction &r);

// The decision of the Check button. `boxes` holds the text of every answer box in box order,
// read once; every comparison is exact (case, blanks and digits as typed).
// A pure function: the same texts always give the same verdict.
Verdict checkAnswer(const Reaction &r, std::span<const std::string> boxes);

// The texts to show for a verdict, in order.
Texts messagesFor(const Reaction &r, const Verdict &v);

} // namespace borilkax
