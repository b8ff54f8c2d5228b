/*
 * Takes the SDK manager through set-up, sign-in and anti-addiction checks against a local store
 * SDK with scripted answers. InitSdk returns at once, and InitingSdkSuccess turns true when the
 * stored sign-in lookup has ended, whether or not it found a player, so tests run frames until
 * then before they sign in or check. Outcomes go to the receiver last registered for their kind.
 * The ad id lookup stands apart from this flow and needs nothing but a table on the manager.
 */
#include "channel/SDKManager.h"

#include <gtest/gtest.h>

#include <set>

#include "ad_settings.h"
#include "channel/DefaultAdIds.h"
#include "ChannelFixture.h"
#include "storage/ApplicationConst.h"

namespace {

using Lines = std::vector<std::string>;

// ---- ad ids -------------------------------------------------------------------------------

ChannelAdData Entry(SDKChannelType type, std::vector<AdId> ids) { return {type, std::move(ids)}; }

// One table and the id it should yield. An absent config means that no table is set, which differs
// from a table without entries, though both end without an id.
struct AdIdCase {
  const char* name;
  std::optional<AppAdidConfig> config;
  std::optional<std::string> expected;  // for the key "SDK_AD_ID_003"
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const AdIdCase& c, std::ostream* os) { *os << c.name; }

class AdIdLookupTest : public ChannelTest, public ::testing::WithParamInterface<AdIdCase> {};

TEST_P(AdIdLookupTest, SearchesOnlyTheFirstEntryOfTheBuildsChannel) {
  ::testing::internal::CaptureStderr();
  SDKManager::I()->_adidConfig = GetParam().config;
  EXPECT_EQ(SDKManager::I()->ThreeReward(), GetParam().expected);
  const std::string facade = ::testing::internal::GetCapturedStderr();
#if VOYAGE_LOG_FACADE
  // With facade logging compiled in, "not adid" must appear exactly when the lookup finds nothing.
  // Without it, the lookup must leave standard error empty.
  EXPECT_EQ(facade.find("not adid") != std::string::npos, !GetParam().expected.has_value());
#else
  EXPECT_EQ(facade, "");
#endif
}

// The cases expect Taptap to be the build's channel. The search picks that channel's entry first
// and then the key inside it, with no second try: when the first Taptap entry holds only
// SDK_AD_ID_004, the SDK_AD_ID_003 in the second Taptap entry is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdIdLookupTest,
    ::testing::Values(
        AdIdCase{"found", AppAdidConfig{{Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_003", "T3"}})}}, "T3"},
        AdIdCase{"onlyAnotherChannelHasIt",
                 AppAdidConfig{{Entry(SDKChannelType::Hykb, {{"SDK_AD_ID_003", "H3"}}),
                                Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_004", "T4"}})}},
                 std::nullopt},
        AdIdCase{"secondEntryOfTheChannelIsNotSearched",
                 AppAdidConfig{{Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_004", "T4"}}),
                                Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_003", "second"}})}},
                 std::nullopt},
        AdIdCase{"firstEntryWinsOverTheSecond",
                 AppAdidConfig{{Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_003", "first"}}),
                                Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_003", "second"}})}},
                 "first"},
        AdIdCase{"firstIdEntryWins",
                 AppAdidConfig{{Entry(SDKChannelType::Taptap, {{"SDK_AD_ID_003", "a"}, {"SDK_AD_ID_003", "b"}})}}, "a"},
        AdIdCase{"keysAreCaseSensitive",
                 AppAdidConfig{{Entry(SDKChannelType::Taptap, {{"sdk_ad_id_003", "lower"}})}}, std::nullopt},
        AdIdCase{"emptyTable", AppAdidConfig{}, std::nullopt},
        AdIdCase{"noTable", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelTest, ShippedAdTableGivesEveryPlacementKeyItsBuildSettingOnTheBuildsChannel) {
  SDKManager* m = SDKManager::I();
  m->_adidConfig = DefaultAdidConfig();
  // The order has to match kCsjAdUnits, because the loop below compares the two by index.
  const std::vector<std::optional<std::string>> ids = {
      m->VW_And_Banner_PiaoLiuPingBanner(), m->VW_And_Banner_ResetBanner(), m->ThreeReward(), m->RefreshTalent(),
      m->PiaoLiuPingReward(), m->ResetPoint(), m->GetPoint(), m->GameEndInsert(), m->ActivePoint(),
      m->GameSetBanner()};
  // Stops here on a mismatch, since the loop would otherwise read past the end of a shorter
  // settings table.
  ASSERT_EQ(ids.size(), std::size(build_settings::kCsjAdUnits));
  std::set<std::string> distinct;
  for (size_t i = 0; i < ids.size(); ++i) {
    ASSERT_TRUE(ids[i].has_value()) << build_settings::kCsjAdUnits[i].key;
    EXPECT_EQ(*ids[i], build_settings::kCsjAdUnits[i].adid) << build_settings::kCsjAdUnits[i].key;
    distinct.insert(*ids[i]);
  }
  // The set drops duplicates, so it is smaller than the list as soon as two ids are equal.
  EXPECT_EQ(distinct.size(), ids.size());  // no two placements share a unit
}

// ---- set-up and stored sign-in ------------------------------------------------------------

TEST_F(ChannelTest, InitSdkWithAStoredSignInEndsSignedInWithTheProfile) {
  UseStore({.storedSignIn = true, .openid = "player-42"});
  SDKManager* m = SDKManager::I();
  m->InitSdk();
  EXPECT_FALSE(m->InitingSdkSuccess);  // returns at once, the lookup answers later
  ASSERT_TRUE(rt.TickUntil([&] { return m->InitingSdkSuccess; }, 20));
  ASSERT_TRUE(m->Channel());
  EXPECT_TRUE(m->Channel()->IsLogin());
  ASSERT_TRUE(m->Channel()->UserProfile);
  EXPECT_EQ(m->Channel()->UserProfile->openid, "player-42");
  EXPECT_FALSE(log.Contains("taptap is not login, need relogin"));
  // Read back from the store, so this checks what set-up really handed over.
  const auto& anti = store->antiAddictionConfig();
  EXPECT_EQ(anti.gameIdentifier, ApplicationConst::ClientId);
  EXPECT_TRUE(anti.useTimeLimit);
  EXPECT_TRUE(anti.usePaymentLimit);
  EXPECT_FALSE(anti.showSwitchAccount);
}

// Runs on the fixture's own store, whose default settings hold no stored sign-in.
TEST_F(ChannelTest, InitSdkWithoutAStoredSignInEndsSignedOutAndSaysSo) {
  SDKManager* m = SDKManager::I();
  m->InitSdk();
  ASSERT_TRUE(rt.TickUntil([&] { return m->InitingSdkSuccess; }, 20));
  EXPECT_FALSE(m->Channel()->IsLogin());
  EXPECT_TRUE(log.Contains("taptap is not login, need relogin"));
}

// A stored sign-in is not enough without its profile. InitingSdkSuccess still turns true, as it
// marks the end of the lookup and not a signed-in player.
TEST_F(ChannelTest, AStoredSignInWhoseProfileFailsCountsAsSignedOut) {
  UseStore({.storedSignIn = true, .profileFails = true});
  SDKManager::I()->InitSdk();
  ASSERT_TRUE(rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20));
  EXPECT_FALSE(SDKManager::I()->Channel()->IsLogin());
}

TEST_F(ChannelTest, ARefusedSetUpIsLoggedWithoutTheTokenAndTheLookupStillRuns) {
  UseStore({.storedSignIn = true, .initFails = true});
  SDKManager::I()->InitSdk();
  ASSERT_TRUE(rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20));
  EXPECT_TRUE(log.Contains("store SDK set-up failed"));
  EXPECT_TRUE(SDKManager::I()->Channel()->IsLogin());
  // Searches every logged line, because the token must not turn up beside the failure message
  // either.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(ApplicationConst::ClientToken), std::string::npos) << line;
}

TEST_F(ChannelTest, EveryInitSdkStartsAgainWithANewChannel) {
  UseStore({.storedSignIn = true});
  SDKManager* m = SDKManager::I();
  m->InitSdk();
  ASSERT_TRUE(rt.TickUntil([&] { return m->InitingSdkSuccess; }, 20));
  auto first = m->Channel();
  // Cleared by hand so that the wait below cannot be satisfied by the first run's value.
  m->InitingSdkSuccess = false;
  m->InitSdk();
  EXPECT_NE(m->Channel(), first);
  // The new channel does not take over the old one's sign-in. It is signed out until its own
  // lookup answers.
  EXPECT_FALSE(m->Channel()->IsLogin());
  ASSERT_TRUE(rt.TickUntil([&] { return m->InitingSdkSuccess; }, 20));
  EXPECT_TRUE(m->Channel()->IsLogin());
}

// ---- sign-in ------------------------------------------------------------------------------

class SignInTest : public ChannelTest {
 protected:
  // Starts the SDK with nobody signed in, registers the receiver and runs the sign-in dialog.
  void SignIn(LocalSignIn result) {
    UseStore({.signIn = result, .openid = "player-7"});
    // Registered before InitSdk, so the registration has to survive set-up for the receiver to
    // hear of the sign-in.
    SDKManager::I()->RegisterLoginCallBack(&receiver);
    SDKManager::I()->InitSdk();
    ASSERT_TRUE(rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20));
    // Drops the start-up lines, such as the one asking for a new login, so that a test can expect
    // an empty log after the dialog.
    log.Clear();
    SDKManager::I()->Channel()->OnLogin();
    Frames(10);
  }
  // A member and not a local of SignIn, because a destroyed receiver is no longer called and the
  // tests read its calls afterwards.
  RecordingReceiver receiver;
};

TEST_F(SignInTest, SuccessShowsTheTipOnceAndTellsTheReceiver) {
  SignIn(LocalSignIn::Succeed);
  EXPECT_TRUE(SDKManager::I()->Channel()->IsLogin());
  // Comparing the whole list also catches a second tip.
  EXPECT_EQ(tips, (Lines{"TapTap 登录成功"}));
  EXPECT_EQ(receiver.calls, (Lines{"login"}));
  EXPECT_TRUE(log.Contains("profile : player-7"));
  EXPECT_TRUE(log.Contains("channel login success"));
}

TEST_F(SignInTest, CancelLeavesThePlayerSignedOutAndLogsIt) {
  SignIn(LocalSignIn::Cancel);
  EXPECT_FALSE(SDKManager::I()->Channel()->IsLogin());
  EXPECT_TRUE(log.Contains("cancel login"));
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(SignInTest, OtherFailuresAreSilent) {
  SignIn(LocalSignIn::Fail);
  EXPECT_FALSE(SDKManager::I()->Channel()->IsLogin());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(tips.empty());
  // The receiver has a login-fail callback, but neither this outcome nor a cancel triggers it.
  EXPECT_TRUE(receiver.calls.empty());
}

// ---- anti-addiction -------------------------------------------------------------------------

struct AntiCase {
  int code;
  bool passes;
};
void PrintTo(const AntiCase& c, std::ostream* os) { *os << "code " << c.code; }

class AntiAddictionTest : public ChannelTest, public ::testing::WithParamInterface<AntiCase> {};

// One answer has to show up alike in the receiver's call, the channel's FcmIsPass flag, the
// store's entered-game state and the log.
TEST_P(AntiAddictionTest, OnlyCode500Passes) {
  UseStore({.storedSignIn = true, .antiCodes = {GetParam().code}, .openid = "player-9"});
  RecordingReceiver receiver;
  SDKManager* m = SDKManager::I();
  m->RegisterFcmCallBack(&receiver);
  m->InitSdk();
  ASSERT_TRUE(rt.TickUntil([&] { return m->InitingSdkSuccess; }, 20));
  m->CheckFangChenMi();
  EXPECT_TRUE(log.Contains("Taptap start check anti"));
  EXPECT_TRUE(receiver.calls.empty());  // the kit answers later
  Frames(5);
  // The check is made for the openid of the signed-in profile.
  EXPECT_EQ(store->lastCheckedUser(), "player-9");
  EXPECT_EQ(receiver.calls, (Lines{GetParam().passes ? "pass" : "not pass"}));
  EXPECT_EQ(m->Channel()->FcmIsPass, GetParam().passes);
  EXPECT_EQ(store->enteredGame(), GetParam().passes);
  EXPECT_EQ(log.Contains("fcm is pass, start game"), GetParam().passes);
}

// 0 rules out reading zero as success, and 501 rules out a comparison such as "500 or more".
INSTANTIATE_TEST_SUITE_P(Codes, AntiAddictionTest,
                         ::testing::Values(AntiCase{500, true}, AntiCase{1030, false}, AntiCase{0, false},
                                           AntiCase{501, false}));

// Each check takes the next code, 1030 and then 500, so an earlier refusal must not stick to the
// channel.
TEST_F(ChannelTest, ACheckAfterARefusalCanPass) {
  UseStore({.storedSignIn = true, .antiCodes = {1030, 500}});
  RecordingReceiver receiver;
  SDKManager::I()->RegisterFcmCallBack(&receiver);
  SDKManager::I()->InitSdk();
  ASSERT_TRUE(rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20));
  SDKManager::I()->CheckFangChenMi();
  // Lets the first answer arrive before the second check starts, which keeps the two outcomes
  // apart and in order.
  Frames(3);
  SDKManager::I()->CheckFangChenMi();
  Frames(3);
  EXPECT_EQ(receiver.calls, (Lines{"not pass", "pass"}));
}

TEST_F(ChannelTest, ACheckWithoutASignedInPlayerDoesNotPass) {
  RecordingReceiver receiver;
  SDKManager::I()->RegisterFcmCallBack(&receiver);
  SDKManager::I()->InitSdk();
  ASSERT_TRUE(rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20));
  SDKManager::I()->CheckFangChenMi();
  Frames(3);
  EXPECT_EQ(receiver.calls, (Lines{"not pass"}));
  // The store was never asked, so the refusal comes from the game's side.
  EXPECT_EQ(store->checksStarted(), 0);
}

// InitSdk is left out here, so the call has to get by with a log line.
TEST_F(ChannelTest, ACheckBeforeTheSdkStartedIsReportedAndDoesNothing) {
  SDKManager::I()->CheckFangChenMi();
  EXPECT_TRUE(log.Contains("anti-addiction check asked for before the store SDK was started"));
}

// ---- receivers ----------------------------------------------------------------------------

TEST_F(ChannelTest, RegisteringReplacesAndAGoneReceiverIsNotCalled) {
  SDKManager* m = SDKManager::I();
  RecordingReceiver first, second;
  m->RegisterFcmCallBack(&first);
  m->RegisterLoginCallBack(&first);
  // Replaces the anti-addiction receiver alone. The two kinds are held separately, so the first
  // receiver still gets "login" and "logged" while "pass" goes to the second.
  m->RegisterFcmCallBack(&second);
  m->PassFangChenMi();
  m->LoginSuccess();
  m->HadLogged();
  EXPECT_EQ(first.calls, (Lines{"login", "logged"}));
  EXPECT_EQ(second.calls, (Lines{"pass"}));
  {
    // Takes over both registrations and is destroyed at the end of the block, which must clear
    // them.
    RecordingReceiver shortLived;
    m->RegisterFcmCallBack(&shortLived);
    m->RegisterLoginCallBack(&shortLived);
  }
  m->PassFangChenMi();  // would reach a destroyed object if the registration stayed
  m->NotPassFangChenMi();
  m->LoginSuccess();
  // Unchanged counts also show that the replaced receivers do not come back once their successor
  // is gone.
  EXPECT_EQ(first.calls.size(), 2u);
  EXPECT_EQ(second.calls.size(), 1u);
  EXPECT_TRUE(log.Contains("channel had logged"));
}

}  // namespace
