#pragma once

#include <functional>
#include <string>

namespace tj {

class Asset;
class Trackable;

/// The text a variable shows on screen: a timer's remaining time, any other persistent variable's value as
/// it is stored ("42"). Empty for an asset that holds no value.
[[nodiscard]] std::string DisplayValueOf(const Asset& asset);
/// The value's text when the variable is left at its default.
[[nodiscard]] std::string DefaultDisplayValueOf(const Asset& asset);
/// Calls `callback` after every change of the variable's value, for as long as `owner` lives.
void SubscribeDisplay(Asset& asset, const Trackable& owner, std::function<void()> callback);
void UnsubscribeDisplay(Asset& asset, const Trackable& owner);

}  // namespace tj
