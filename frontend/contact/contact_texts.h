#pragma once

// What the questionnaire's voice says. "\M0" shows a text, "\M1" lets it fade; "^n" are
// pauses, "&" line breaks, "%" goes on at once and "%%" closes the writer; "~1" is the name.
namespace frontend::contact {

inline constexpr const char* kGreeting[] = {
    "^9^8%",
    "\\M0欢迎回来。^6&你终于来了。^6\\M1^8%",
    "\\M0我一直^6在这里等着你。^6%",
    "\\M0~1。^6&这是你的名字。^6\\M1^8%",
    "\\M0你似乎^6&想要些什么。^6%",
    "\\M0我可以给你^6&一场全新的战斗。^6\\M1^8%",
    "\\M0但首先，^6&我需要你的一些东西。^6\\M1^8%",
    "\\M0来吧，^6&走进~1的心中。^6\\M1^8%%",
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
    "\\M0非常好。^6\\M1^8%",
    "\\M0现在，^6%",
    "\\M0是时候^6&创造一些特别的东西了。^6%",
    "\\M0是时候创造^6&你想要的世界了。^6\\M1^8%%",
};

}  // namespace frontend::contact
