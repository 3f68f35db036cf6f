#pragma once
// The coin effect of a claim: each time its object is shown, its children (the coins) fly out
// from the centre in a ring, spin and fade, and the object hides itself when they are done.

#include "host/component.hpp"

class CoinBurst : public host::Component {
public:
    // --- designer fields ---
    float distance = 260.0f;
    float seconds = 1.2f;

    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0.0f;
};
