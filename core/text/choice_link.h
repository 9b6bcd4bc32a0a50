#pragma once
// The choice boxes belong to the dialogue layer; the writer makes them by class name and hands
// the option count over through this setter, which that layer installs at start-up.
#include <functional>

#include "engine/instance.h"

namespace text {

using ChoicetotalSetter = std::function<void(eng::Instance& box, double choicetotal)>;
void install_choicetotal_setter(ChoicetotalSetter s);
void set_choicetotal(eng::Instance& box, double choicetotal);

}  // namespace text
