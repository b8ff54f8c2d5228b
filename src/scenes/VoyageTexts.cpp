/*
 * Defines the voyage's text tables as namespace-scope constants that are filled during static
 * initialization, before main runs.
 */
#include "scenes/VoyageTexts.h"

namespace texts {

// Must stay defined above kDrawCaptions, which copies these strings into its first six entries:
// objects in one source file are initialized in order of definition, so swapping the two would
// read strings not yet built.
const std::array<std::string, 6> kCargoNames = {"物资卡", "健康卡", "体力卡", "补给卡", "治疗卡", "休整卡"};

// Card kinds 0..5 are the six cargo kinds, in the same order.
const std::array<std::string, 12> kDrawCaptions = {
    kCargoNames[0], kCargoNames[1], kCargoNames[2], kCargoNames[3], kCargoNames[4], kCargoNames[5],
    "里程卡 A", "里程卡 B", "里程卡 C", "里程卡 D", "里程卡 E", "行动点不足，明天再来吧"};

const std::array<std::string, 6> kCargoDescriptions = {
    "一箱腌肉与淡水。使用后恢复物资，最多到物资上限。",
    "船医的药箱。使用后恢复健康，最多到健康上限。",
    "热汤与一夜好眠。使用后恢复体力，最多到体力上限。",
    "港口补来的粮袋。解除饥荒事件。",
    "对症的草药与绷带。解除疾病事件。",
    "收帆避风，全员休整。解除风暴事件。"};

const std::vector<std::string> kOpeningStory = {
    "港口的钟声响了三下。老船长把海图摊在桌上，指着一片无人抵达过的海域。",
    "“一万里之外，有一座灯塔。”他说，“船要靠你来带了。”",
    "风暴、疾病与饥荒会轮番来袭。清点货仓，算好每一张卡牌，才能活着看到那束光。",
    "挑选三位同伴的天赋，扬帆出海吧。"};

const std::vector<std::string> kSuccessStory = {
    "第一缕晨光里，灯塔出现在海平线上。",
    "水手们爬上桅杆欢呼，你在航海日志上写下最后一行：我们做到了。"};

const std::vector<std::string> kOvertimeStory = {
    "漫长的航程终于走到尽头，灯塔的光比想象中还要温暖。",
    "虽然花了太多日子，大家都瘦了一圈，可这趟远航足够讲一辈子。"};

}  // namespace texts
