// Snap state transitions of a moving cut. Each operation maps some codes to
// new ones; codes not named keep their value.
#include "vornedit/logic/LogicEdit.h"

#include <algorithm>
#include <initializer_list>

namespace vornedit {
namespace {

struct Rule {
    std::initializer_list<uint8_t> from;
    uint8_t to;
};

// Returns the target of the first rule that lists the code. Targets are looked up from the old
// code alone, so one transition never feeds the next.
uint8_t apply(uint8_t code, std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules) {
        if (std::find(rule.from.begin(), rule.from.end(), code) != rule.from.end())
            return rule.to;
    }
    return code;
}

}  // namespace

// Codes 5 to 12 hold two sides and the order they were parked in: 5 is left then top, 6 is top
// then left. Parking opposite the first side drops both, so ParkRight turns 5 into 3; parking
// opposite the second replaces just that one, so ParkRight turns 6 into 10.
void TParkState::ParkLeft() { Code = apply(Code, {{{0, 3, 9, 11}, 1}, {{2, 10}, 6}, {{4, 12}, 8}}); }
void TParkState::ParkTop() { Code = apply(Code, {{{0, 4, 8, 12}, 2}, {{1, 7}, 5}, {{3, 11}, 9}}); }
void TParkState::ParkRight() { Code = apply(Code, {{{0, 1, 5, 7}, 3}, {{2, 6}, 10}, {{4, 8}, 12}}); }
void TParkState::ParkBottom() { Code = apply(Code, {{{0, 2, 6, 10}, 4}, {{1, 5}, 7}, {{3, 9}, 11}}); }
void TParkState::UnparkLeft() { Code = apply(Code, {{{1}, 0}, {{5, 6}, 2}, {{7, 8}, 4}}); }
void TParkState::UnparkTop() { Code = apply(Code, {{{2}, 0}, {{5, 6}, 1}, {{9, 10}, 3}}); }
void TParkState::UnparkRight() { Code = apply(Code, {{{3}, 0}, {{9, 10}, 2}, {{11, 12}, 4}}); }
void TParkState::UnparkBottom() { Code = apply(Code, {{{4}, 0}, {{7, 8}, 1}, {{11, 12}, 3}}); }

}  // namespace vornedit
