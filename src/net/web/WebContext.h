#pragma once

struct AppState;
class WebSession;

// What a web command is handed besides its class and its dialogs: the session it posts
// through, and the program's state it reads and keeps (the teacher's web ID and name, the
// profile, the prompt, the clock, the browser, and what a report request takes from it).
// The window side and marklow-tool fill it from their own.
struct WebContext {
    WebSession& session;
    AppState& app;
};
