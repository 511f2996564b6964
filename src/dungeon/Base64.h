#pragma once

#include <cstddef>
#include <string>

// Standard base64 (A-Z a-z 0-9 + /, "=" fill) of length bytes into out: length / 3 * 4
// characters, 4 more when length % 3 != 0. Returns 0.
int base64_encode(const unsigned char* data, std::size_t length, std::string& out);
