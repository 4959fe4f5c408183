#pragma once

namespace lumenquote {

// Switches the blue XP-like look on for every standard control of the
// program, those that exist and those created later. Once on, it stays on.
void SwitchOnXpLook();

}  // namespace lumenquote
