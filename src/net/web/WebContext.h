#pragma once

struct AppState;
class WebSession;

// What a web command is handed besides its class and its dialogs: the session it posts
// through, which keeps what sign-in learns (the teacher's web ID), and the program's state
// it reads (the teacher's name, the profile, the prompt, the clock, the browser, and what a
// report request takes from it). The window side and marklow-tool fill it from their own.
struct WebContext {
    WebSession& session;
    const AppState& app;
};
