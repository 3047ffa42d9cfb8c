/*
 * Places a digit strip behind its window. Roll tweens the distance turned, which Turned and
 * SetTurned measure down from kTop, and calls on `target` at each full turn; Show and Rest set the
 * place directly.
 */
#include "screens/results/SlotRow.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kRollTime = 2;

}  // namespace

void SlotRow::Roll(int number) {
    const float from = Turned();
    // The half step makes up for kTop lying above kZero: for 3 it gives 186 + 31 = 217, and 310 -
    // 217 = 93 is where Show(3) puts the strip.
    float to = static_cast<float>(number) * kStep + kStep / 2;
    if (to < from) to += kTurn;
    rolling.Kill();
    rolling = ValueBetween(this, from, to, kRollTime, [this, turns = std::floor(from / kTurn)](float p) mutable {
                  if (std::floor(p / kTurn) > turns) {
                      turns = std::floor(p / kTurn);
                      if (target) target->Roll(1);
                  }
                  SetTurned(std::fmod(p, kTurn));
              }).SetEase(Ease::InOutQuart);
}

void SlotRow::Show(int digit) {
    Vec2 at = scrollRect->LocalPosition();
    at.y = kZero - kStep * static_cast<float>(digit);
    scrollRect->SetLocalPosition(at);
}

void SlotRow::Rest() {
    rolling.Kill();
    scrollRect->SetLocalPosition(Vec2(0, restPosition));
}

float SlotRow::Turned() const {
    return std::fmod(kTurn + kTop - scrollRect->LocalPosition().y, kTurn);
}

void SlotRow::SetTurned(float turned) {
    scrollRect->SetLocalPosition(Vec2(0, kTop - turned));
}

}  // namespace velmora
