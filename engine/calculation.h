#pragma once

#include <string_view>

#include "engine/window_fields.h"

namespace lumenquote {

// The note written into 提示 after every run, in GBK:
// "电源带单元板数量按常规计算，仅供参考，实际工程中可酌情增减".
inline constexpr std::string_view kNoteText =
    "\xb5\xe7\xd4\xb4\xb4\xf8\xb5\xa5\xd4\xaa\xb0\xe5\xca\xfd\xc1\xbf\xb0\xb4\xb3\xa3\xb9\xe6"
    "\xbc\xc6\xcb\xe3\xa3\xac\xbd\xf6\xb9\xa9\xb2\xce\xbf\xbc\xa3\xac\xca\xb5\xbc\xca\xb9\xa4"
    "\xb3\xcc\xd6\xd0\xbf\xc9\xd7\xc3\xc7\xe9\xd4\xf6\xbc\xf5";

// One calculation run: reads the selections of 组合框1 and 组合框2, picks
// their case, then writes the fifteen results (板长 ... 利润) in a fixed order
// and last the note into 提示, all through `fields`. A result that a later
// one needs enters it as the number its written text reads as, so the run
// works with the displayed values (13 significant digits) and text typed into
// an output field never counts. With no case for the selections (such as -1,
// nothing selected) it reads no field and writes nothing, not even the note.
void Calculate(WindowFields& fields);

}  // namespace lumenquote
