#pragma once

#include <string>

// Something wrong with what the user typed; the message names it in one line.
struct TEingabefehler {
  std::string Text;
};
