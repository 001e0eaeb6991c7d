/*
 * Holds the names that simulated players draw by position, checks a nickname against a fixed word
 * list, and turns a stored name into text for one line of the ranking. The functions share no
 * changing state and need no order of calls. `WorldRanking.cpp` stores only positions in the name
 * table, and `RankWidget.cpp` turns them back into names; the player's own nickname goes through
 * `printableName` before it is drawn.
 */
#include "rewards/ranking/Names.h"

#include <algorithm>

#include "core/Resources.h"
#include "engine/base/Strings.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/widgets/TextField.h"

namespace ranking {
namespace {

// clang-format off
constexpr std::string_view kPlayerNames[] = {
    "SaltyPickle", "海风小子", "Otterly", "一只咸鱼", "CaptainMoss", "浪里白猫", "Bilge42",
    "椰子不甜", "kelpkid", "晒网的阿福", "MangoTide", "鲸", "Gullible7", "船长别开炮",
    "PlankWalker", "小螺号", "Mira88", "深海大菠萝", "tidepooler", "今天不出海", "Q", "珊瑚姐姐",
    "Barnaby3", "水母漂漂", "海獭No1", "SeaBiscotti", "螃蟹横着走", "RumRaisin", "半糖海盐",
    "Doubloony", "老舵手", "KrillJoy", "灯塔守夜人", "Finnegan9", "虾米大王", "squidlet", "月亮湾",
    "OarElse", "贝壳收藏家", "Wavelength5", "浪花一朵朵", "NoodleBoat", "阿潮", "Pegleg2",
    "不会游泳的鱼", "CoralCarla", "金币搬运工", "Jib", "北纬十八度", "Lucky小鱼", "foggyday",
    "海带打个结", "AnchorAnnie", "橘子汽水", "Mussels", "风帆少年", "BrinyBen", "章鱼小丸子",
    "Shoal77", "暴躁的河豚", "driftwood31", "追浪", "Zuzu", "躺平的海星", "LimpetLou", "甲板上的猫",
    "Starboard8", "三文鱼籽", "TunaMelt", "一炮一个", "CannonBelle", "蓝鲸入梦", "Keelhaul6",
    "小岛来信", "阿浪 007", "puddlejump", "咕噜咕噜", "Marlo", "海鸥抢薯条", "MizzenMia",
    "南风知我", "Eelco", "罗盘失灵", "Clamity", "大副阿呆", "SirSplash", "珍珠奶盖", "Tiller19",
    "退潮以后", "Yoyo505", "捞月亮的人", "ReefTea", "飞鱼快跑", "bosunbob", "紫菜蛋花汤",
    "GaleForce11", "铁锚先生", "Pip", "晚霞", "船长Momo", "Scallywhee", "打盹的海豹", "DeckHand4",
    "宝箱是我的", "Nori", "鱼丸粗面", "WhelkDone", "雾里看船", "Lagoona22", "椒盐皮皮虾",
    "cuttlebug", "远航", "Hammock", "星星落海里", "MrsMackerel", "背壳去旅行", "Sextant60",
    "神枪小獭", "Ozzie7", "沙滩拖鞋", "FlotsamFred", "顺风耳", "jetsamjo", "麻辣小龙虾", "Q弹鱿鱼",
    "Knots99", "听涛", "Ripple", "瞭望台阿飞", "BuoyOhBoy", "泡泡糖船长", "Tamsin3", "一叶扁舟",
    "CrabApple", "海胆不扎人", "sandydollar", "清蒸还是红烧", "Vik", "小桅杆", "Monsoon24",
    "逆流而上", "PearlDiver8", "芒果冰沙", "Halyard10", "乌贼吐墨", "Inky5", "岛主", "LowTideLuca",
    "晕船的水手", "大白鲨88", "Grog4Two", "藏宝图丢了", "SpindriftSue", "银沙湾", "Wren",
    "扇贝打哈欠", "Codfrey", "夜航星", "abalone12", "胖头鱼", "TopsailTom", "再来一局", "Juno64",
    "海马爸爸", "Galleyrat", "东海小霸王", "Breezy303", "柠檬海", "ManateeMax", "漂流瓶", "Isla9",
    "炮弹管够", "shipshape", "青梅", "Hi 海星", "KipperKing", "寄居蟹搬家", "Row2Row", "乘风破浪喵",
    "NorthByNora", "灯笼鱼", "Ebb", "小满", "Seaglass17", "七海游侠", "PrawnAgain", "蛤蜊开口笑",
    "Rudderless", "云边的帆", "Taro66", "百发九十中", "windlass", "龟速前进", "Cove21", "海盐芝士",
    "SkipperDee", "阿鲤", "Blubber1", "潮汐表", "咸鱼2号", "Xanthe", "捡贝壳的熊", "FathomFive",
    "木桶骑士", "minnow404", "南瓜号船员", "Harpo0n", "浅蓝", "Atoll", "风暴眼", "Lanternfish",
    "吃饱再出发", "Remy28", "鳗鱼饭", "soggysocks", "小小领航员", "Bowline", "千帆过",
    "CapsizedCarl", "椰林树影", "Uma55", "沙丁鱼罐头", "Periwinkle", "破晓", "Coco椰", "Tack2Tack",
    "企鹅迷路了", "gannet", "双桨", "TheLastBiscuit", "大海捞针", "Dinghy73", "甜筒海螺", "Odalys",
    "守船老爷爷", "SloopDuJour", "落日码头", "Z9", "一网打尽", "HighWaterHal", "鲨鱼牙疼",
    "Conch808", "白浪", "桃子味的海", "水手辫", "满舵向左", "追风Leo", "糯米团子", "向海而生",
    "海风拌饭", "不湿鞋的猫",
};

// Matched exactly, upper and lower case included, so each spelling to be refused needs its own
// entry; hence the several casings of one Latin word.
constexpr std::string_view kBannedWords[] = {
    "arse", "Arse", "ARSE", "arsehole", "Arsehole", "ARSEHOLE", "ass", "Ass", "ASS", "asshole",
    "Asshole", "ASSHOLE", "bastard", "Bastard", "BASTARD", "bitch", "Bitch", "BITCH", "bollocks",
    "Bollocks", "BOLLOCKS", "bullshit", "Bullshit", "BULLSHIT", "cock", "Cock", "COCK", "cunt",
    "Cunt", "CUNT", "dick", "Dick", "DICK", "dickhead", "Dickhead", "DICKHEAD", "douchebag",
    "Douchebag", "DOUCHEBAG", "dumbass", "Dumbass", "DUMBASS", "fuck", "Fuck", "FUCK", "fucker",
    "Fucker", "FUCKER", "fuckoff", "Fuckoff", "FUCKOFF", "fuckyou", "Fuckyou", "FUCKYOU", "idiot",
    "Idiot", "IDIOT", "jackass", "Jackass", "JACKASS", "moron", "Moron", "MORON", "motherfucker",
    "Motherfucker", "MOTHERFUCKER", "piss", "Piss", "PISS", "prick", "Prick", "PRICK", "pussy",
    "Pussy", "PUSSY", "scumbag", "Scumbag", "SCUMBAG", "shit", "Shit", "SHIT", "shithead",
    "Shithead", "SHITHEAD", "slut", "Slut", "SLUT", "twat", "Twat", "TWAT", "wanker", "Wanker",
    "WANKER", "whore", "Whore", "WHORE", "fuck you", "Fuck you", "傻逼", "傻b", "傻B", "煞笔",
    "傻屌", "二逼", "装逼", "妈的", "他妈的", "你妈的", "妈逼", "操", "操你", "操你妈", "草你妈",
    "肏", "我操", "卧槽", "日你妈", "干你娘", "去死", "去你妈的", "滚蛋", "混蛋", "王八蛋", "王八",
    "龟儿子", "狗日的", "狗娘养的", "狗屎", "畜生", "杂种", "贱人", "贱货", "婊子", "骚货", "荡妇",
    "鸡巴", "屌", "屄", "白痴", "弱智", "脑残", "智障", "废物", "人渣", "蠢货", "sb", "SB", "cnm",
    "CNM", "nmsl", "NMSL", "tmd", "TMD",
};
// clang-format on

}  // namespace

// The view is of a constant table that lives as long as the program, so callers may keep it.
// `drawEntry` takes its size as the bound of a draw, so an appended name joins in at once, while a
// removed one would shift those after it and rename players already stored.
std::span<const std::string_view> playerNames() {
    return kPlayerNames;
}

// An empty nick matches no entry and passes, so whether there is a name at all has to be asked
// separately, as `NicknameField::hasName` does.
bool isValidNick(std::string_view nick) {
    return std::ranges::find(kBannedWords, nick) == std::end(kBannedWords);
}

// Builds the line in one pass, dropping or replacing one character at a time. The result is empty
// when the name is, or when nothing in it can be drawn.
std::string printableName(std::string_view name) {
    const auto font = engine::TrueTypeFont::named(font::kDefault);
    std::u32string line;
    // Decoded first because the tests are on whole characters: a common hanzi takes three bytes in
    // UTF-8, and none of them alone could be looked up in the font.
    for (const char32_t character : engine::decodeUtf8(name)) {
        // Tested before `isPrintable`, so that an invisible mark can never end up as a space.
        if (engine::TextField::isInvisibleMark(character)) continue;
        if (!engine::TextField::isPrintable(character)) {
            // The space keeps the words on either side apart. Each such character gives its own,
            // so two line breaks in a row leave two spaces.
            line += U' ';
        } else if (font->canDraw(character)) {
            line += character;
        }
    }
    return engine::encodeUtf8(line);
}

}  // namespace ranking
