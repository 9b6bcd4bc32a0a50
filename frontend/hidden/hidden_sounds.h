#pragma once

namespace frontend {

// The hidden rooms' sounds: the crash-like screen's burst and drone, the monologue's closing loop.
void hidden_sounds();

}  // namespace frontend
