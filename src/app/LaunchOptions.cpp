/*
 * Matches network names exactly, case included: "Local" gives nullopt, which the browser's reader
 * turns into a bad-command-line exit.
 */
#include "app/LaunchOptions.h"

std::optional<engine::NetworkReachability> ParseNetworkReachability(const std::string& text) {
  if (text == "none") return engine::NetworkReachability::NotReachable;
  if (text == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  if (text == "local") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  return std::nullopt;
}
