#pragma once
// What the questionnaire's voice says. "\M0" shows a text, "\M1" lets it fade; "^n" are
// pauses, "&" line breaks, "%" goes on at once and "%%" closes the writer; "~1" is the name.
namespace contact {

inline constexpr const char* kGreeting[] = {
    "^9^8%",
    "\\M0欢迎^6回来。^6&你终于^6来了。^6\\M1^8%",
    "\\M0我^6一直^6在这里^6&等着你。^6%",
    "\\M0~1。^6&这是^6你的^6名字。^6\\M1^8%",
    "\\M0你^6似乎^6&想要^6些什么。^6%",
    "\\M0我可以^6给你^6&一场^6全新的^6战斗。^6\\M1^8%",
    "\\M0但首先，^6&我需要^6你的^6一些东西。^6\\M1^8%",
    "\\M0来吧，^6&走进^6~1^6的^6心中。^6\\M1^8%%",
};
inline constexpr int kGreetingTemplates[] = {3, 7};  // the messages that speak the name

inline constexpr const char* kShow = "\\M0 %";
inline constexpr const char* kWarning1 = "你已接受&可能出现的&疼痛与癫痫发作。";
inline constexpr const char* kWarning2 = "你已接受&可能出现的&晕动不适。";
inline constexpr const char* kAssent = "\\M0好。 ^6 \\M1 ^6 %%";
inline constexpr const char* kQuestion1 = "你最喜欢的&食物是？";
inline constexpr const char* kQuestion2 = "哪个词&最能形容你？";
inline constexpr const char* kQuestion3 = "你经常&参加比赛吗？";
inline constexpr const char* kQuestion4 = "你最喜欢&什么？";
inline constexpr const char* kQuestion5 = "明智的选择。&最后，&你要秩序，&还是混沌？";
inline constexpr const char* kClosing[] = {
    "\\M0很好。^6%",
    "\\M0非常^6好。^6\\M1^8%",
    "\\M0现在，^6%",
    "\\M0是时候^6&创造^6一些^6特别的^6东西了。^6%",
    "\\M0是时候^6创造^6&你想要的^6世界了。^6\\M1^8%%",
};

}  // namespace contact
