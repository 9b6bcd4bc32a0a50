#pragma once
// The texts of the encounter: the intro conversations, the farewell and the reward line. Each
// fills the message buffer (and sets the text style and face) for a Dialoguer.
#include <string>

namespace boss {

void first_conversation();   // the greeting
void second_conversation();  // the rules of the game
void tiger_warning();        // the second hero's one line
void third_conversation();   // the call to start
// The farewell: the killed or the tired version, solo or not, or the dog's one message.
void farewell(bool killed);
// The reward line for the item just handed over: killed (weapon 7) or not (armor 7), and
// whether the party already had one.
std::string reward_text(bool killed, bool owned);

}  // namespace boss
