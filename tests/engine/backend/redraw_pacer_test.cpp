// The window's frame pacing: show a frame only when it changed, slow down once the picture stands
// still, and show again at once when it moves or the window lost its copy.
#include "engine/backend/redraw_pacer.h"

#include <gtest/gtest.h>

using engine::RedrawPacer;

namespace {

TEST(RedrawPacerTest, ShowsChangesAndIdlesOnAStillPicture) {
  RedrawPacer pacer;
  EXPECT_TRUE(pacer.NeedsPresent(1, 540, 960)) << "the first frame is always shown";
  EXPECT_EQ(pacer.IdleWait(0), 0);
  // Runs one still frame short of the threshold; the call after the loop is the one that reaches
  // it.
  for (int i = 1; i < RedrawPacer::kStillFramesBeforeIdle; ++i) {
    EXPECT_FALSE(pacer.NeedsPresent(1, 540, 960));
    EXPECT_EQ(pacer.IdleWait(0), 0) << "still frame " << i << ": a short pause is not idling yet";
  }
  EXPECT_FALSE(pacer.NeedsPresent(1, 540, 960));
  EXPECT_EQ(pacer.IdleWait(0), RedrawPacer::kIdleTickSeconds);

  EXPECT_TRUE(pacer.NeedsPresent(2, 540, 960)) << "the picture changed";
  EXPECT_EQ(pacer.IdleWait(0), 0) << "full rate again";
}

TEST(RedrawPacerTest, WithOnlyTimersWaitingAStillPictureSleepsUntilTheNextTimer) {
  RedrawPacer pacer;
  pacer.NeedsPresent(1, 540, 960);
  EXPECT_EQ(pacer.IdleWait(0.3), 0) << "the frame just shown may be the start of a move";
  // Only the count of still frames matters here, so the results are ignored.
  for (int i = 0; i < RedrawPacer::kStillFramesBeforeSleep; ++i) pacer.NeedsPresent(1, 540, 960);
  // The argument is the time until the next timer: 0.3 s is returned as it is, while a huge one is
  // capped.
  EXPECT_EQ(pacer.IdleWait(0.3), 0.3);
  EXPECT_EQ(pacer.IdleWait(1e9), RedrawPacer::kLongestSleepSeconds) << "no timer: a tick now and then";
  // A wait of 0 still gives full rate here, so sleeping until a timer needs fewer still frames
  // than idling does.
  EXPECT_EQ(pacer.IdleWait(0), 0) << "something waits frame by frame: not yet";
  EXPECT_TRUE(pacer.NeedsPresent(2, 540, 960));
  EXPECT_EQ(pacer.IdleWait(0.3), 0) << "the picture moved";
}

TEST(RedrawPacerTest, ResizeAndLostWindowContentsShowTheSamePictureAgain) {
  RedrawPacer pacer;
  pacer.NeedsPresent(7, 540, 960);
  // The picture number is still 7: the size counts as part of what was shown, and once presented
  // at the new size it is still again.
  EXPECT_TRUE(pacer.NeedsPresent(7, 1080, 1920)) << "resized";
  EXPECT_FALSE(pacer.NeedsPresent(7, 1080, 1920));
  // Neither number nor size changes afterwards, so only this call makes the next frame show.
  pacer.Invalidate();
  EXPECT_TRUE(pacer.NeedsPresent(7, 1080, 1920)) << "exposed";
}

}  // namespace
