#pragma once
// Runs the speech synthesizer as a child process. The program gets an argument vector, never a shell
// command line: an element's name is data and cannot change what runs.

#include <string>

namespace speak {

// The program on PATH (an executable regular file), or an empty string.
std::string FindOnPath(const std::string& program);

// Speaks `text` in US English at 150 words a minute into the WAV file `wavPath` with espeak-ng at
// `program`. False (with the reason in `error`) when the program could not run or failed.
bool SpeakToFile(const std::string& program, const std::string& text, const std::string& wavPath,
                 std::string* error);

}  // namespace speak
