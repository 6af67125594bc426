#pragma once
// What the browser build tells the page and what the page may ask of it: the first frame, a
// count of loop passes (idle wake-ups), and the functions the page calls (back, background, and
// read-only questions for tests). The page's side is page_glue.js.
namespace engine {
class BrowserPage {
 public:
  static void FirstFrameShown();
  // Files on demand asked for before the first frame are fetched from then on.
  static void FetchFromNowOn();
  static void CountPass();
  // The screen's words go to the page's live region when they changed (each still screen, and
  // now and then while one moves).
  static void TellScreen();
  // Whether the back key would do anything now goes to the page when it changed, so the browser's
  // Back stays in the app where it acts and leaves the page where it does not (BrowserBack.cpp).
  static void TellBack();
  // The text fields on screen go to the page when they changed (each pass): the page lays a real
  // text field over each, which brings up a phone's keyboard and is read by a screen reader, and
  // edits the engine's field through it (BrowserFields.cpp, field_glue.js).
  static void TellFields();
  static void WatchFields();
  // How the page's calls wake the paused loop.
  static void SetWake(void (*wake)());
  static void Wake();
};
}  // namespace engine
