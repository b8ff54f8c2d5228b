// The desktop's command line (CLI11): every option, its help and its checks.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

#include "app/LaunchOptions.h"
#include "build_settings.h"
#include "game/rules/VoyageCode.h"
#include "game/rules/policy/Policies.h"

namespace {

// A seed as the player typed it: decimal digits only, within 64 bits.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
  // Since only digits get past this test, from_chars can fail only on overflow:
  // 18446744073709551616, one above the 64-bit maximum, makes the result false. An empty text, a
  // sign, a space or a decimal point is turned away here.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// Yields the options to run with, or an int that main returns at once as the exit code. CLI11
// holds references to the fields and locals bound here and fills them during parse, so they must
// live until then. Values that need a further check, or a note of whether they were given, go into
// locals first and reach the options after parse.
std::variant<LaunchOptions, int> ReadLaunchOptions(int argc, char** argv) {
  LaunchOptions o;
  o.assetsDir = VOYAGE_STREAMING_DIR;
  CLI::App app{"远航 — a voyage-survival card game"};
  std::string dataDir, network = "local";
  int frames = 0;
  // The option pointers are kept because a handle tests true only when its option was on the
  // command line. An absent --frames thus stays unset, and main then picks its own count: 600
  // headless, 60 otherwise.
  CLI::Option* dataDirOption =
      app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/voyage)");
  app.add_flag("--headless", o.headless, "Run without a window on the virtual clock");
  app.add_flag("--offscreen", o.offscreen, "Render into memory instead of a window (no display needed)");
  app.add_option("--screenshot", o.screenshot, "With --offscreen: write the last frame to this PNG file");
  CLI::Option* framesOption =
      app.add_option("--frames", frames,
                     "Frames to run on the virtual clock (60 per second of game time); in a window, frames to show")
          ->check(CLI::Range(1, 1'000'000'000));
  app.add_flag("--mark-first-frame", o.markFirstFrame,
               "Print \"first frame\" on stdout once the first frame is drawn (start-up timing)");
  app.add_option("--assets", o.assetsDir, "Folder that holds data.assetbundle (default: the build's)");
  app.add_flag("--accept-terms", o.acceptTerms, "Press accept on the terms page of a first launch");
  app.add_flag("--reduced-motion", o.reducedMotion,
               "The system asks for less motion (the default of the setting; the browser passes it)");
  app.add_option("--language", o.language, "Device language tag the host reports, e.g. zh-CN, en-GB (default: $LANG)");
  app.add_option("--network", network, "What the network check finds: none, carrier or local")
      ->check(CLI::IsMember({"none", "carrier", "local"}));
  std::string autoplay;
  // Taken from the rules' own table, so a policy added there is accepted here too.
  const std::vector<std::string> policies(rules::kPolicyNames.begin(), rules::kPolicyNames.end());
  CLI::Option* autoplayOption =
      app.add_option("--autoplay", autoplay, "Let a policy play by itself (careful unless named)")
          ->expected(0, 1)
          ->check(CLI::IsMember(policies));
  // Kept as text so that ParseSeed alone decides what counts as a number.
  std::string seedText;
  CLI::Option* seedOption =
      app.add_option("--seed", seedText, "Seed every voyage with N (the debug log names each voyage's seed)");
  // The empty group hides the option from --help; it still parses.
  app.add_flag("--already-open", o.alreadyOpenElsewhere,
               "The browser page's: another tab holds the saves, so show that instead of playing")
      ->group("");
  std::string voyageCode;
  CLI::Option* codeOption =
      app.add_option("--code", voyageCode, "Sail this voyage code whenever a voyage starts (skips the traits)");
  app.add_flag("--verbose", o.verbose, "Show every debug-log line on the terminal, not only warnings and errors");
  app.set_version_flag("--version", build_settings::kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    // Success derives from ParseError, so it has to be caught first, or --help would be reported
    // as a bad command line. exit prints the text and returns 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "voyage: %s (see --help)\n", e.what());
    return kBadCommandLineExitCode;
  }
  if (*dataDirOption) o.dataDir = dataDir;
  if (*framesOption) o.frames = frames;
  o.network = *ParseNetworkReachability(network);  // checked above
  // A bare --autoplay leaves the text empty, which stands for careful.
  if (*autoplayOption) o.play.autoplay = autoplay.empty() ? "careful" : autoplay;
  if (*seedOption) {
    std::uint64_t seed = 0;
    if (!ParseSeed(seedText, seed)) {
      std::fprintf(stderr, "voyage: --seed %s: a seed is a whole number from 0 to 18446744073709551615 (see --help)\n",
                   seedText.c_str());
      return kBadCommandLineExitCode;
    }
    o.play.seed = seed;
  }
  if (*codeOption) {
    // The traits are checked against the tables once they have loaded; here, what a code is.
    std::vector<int> anyTrait;
    // Offers every trait number the span covers, from kCodeFirstTrait up to kCodeFirstTrait +
    // kCodeTraitSpan - 1.
    for (int i = 0; i < rules::kCodeTraitSpan; ++i) anyTrait.push_back(rules::kCodeFirstTrait + i);
    const rules::CodeReading read = rules::ReadVoyageCode(voyageCode, anyTrait);
    // A Trait problem alone is let through, since it depends on tables not loaded yet; any other
    // ends the launch.
    if (!read.code && read.problem != rules::CodeProblem::Trait) {
      std::fprintf(stderr, "voyage: --code %s: %s (see --help)\n", voyageCode.c_str(),
                   rules::CodeProblemTip(read.problem).c_str());
      return kBadCommandLineExitCode;
    }
    o.play.code = voyageCode;
  }
  return o;
}
