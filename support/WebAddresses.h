#pragma once
// Every web address and link text the program and its support library use,
// kept together so they change in one place.

// The game's page on the game site (menu Rooms > Vantor).
constexpr const char* kGamePageAddress = "https://vantor.example/games/naval-battle";
// The maker's home page, drawn as the about box's website link.
constexpr const char* kHomePageAddress = "https://keelmate.example/";
constexpr const char* kHomePageText = "keelmate.example";
// The maker's contact-support page, drawn as the about box's contact link.
constexpr const char* kContactPageAddress = "https://keelmate.example/support";
constexpr const char* kSupportMailText = "support@keelmate.example";
// Where feature requests are collected and the users' forum.
constexpr const char* kFeatureRequestAddress = "https://keelmate.example/requests";
constexpr const char* kForumAddress = "https://keelmate.example/forum";
