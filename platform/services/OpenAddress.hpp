#pragma once
// Handing a web address to the device, which opens it in the browser or the store application.
// Addresses come from settings and scene data, so only http and https are passed on: another scheme
// (file:, a custom handler, a program) could make the device do far more than show a page.
#include <functional>
#include <string>

namespace starhop {

// Passes the address on to the device's handler; true when the device took it.
using AddressHandler = std::function<bool(const std::string& address)>;

// "http://" or "https://" (any letter case) followed by a host, with no spaces or control characters.
bool isWebAddress(const std::string& address);

// Opens a web address with the device's handler (SDL_OpenURL). Anything else is refused: false and
// one stderr line, and the device is never asked.
bool openAddress(const std::string& address);
// The same with the device's handler given, so tests and headless runs open nothing for real.
bool openAddress(const std::string& address, const AddressHandler& device);
// Puts another handler in the device's place for every later openAddress(address): a headless run
// records the address instead of starting a browser. An empty handler brings SDL's back.
void setAddressDevice(AddressHandler device);

} // namespace starhop
