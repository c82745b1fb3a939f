// A second client of the tests' X server, to see what the server itself
// holds (the input focus, whether a window is mapped) and to send it key
// presses as a person's keyboard would reach a window: through the server,
// routed by its input focus, not handed to a widget inside the process.
#ifndef XSunucusu_h
#define XSunucusu_h

#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

class XSunucusu
{
public:
  XSunucusu()
    : Baglanti(xcb_connect(nullptr, nullptr))
  {
  }
  ~XSunucusu() { xcb_disconnect(this->Baglanti); }
  XSunucusu(const XSunucusu&) = delete;
  XSunucusu& operator=(const XSunucusu&) = delete;

  bool IsOpen() const { return xcb_connection_has_error(this->Baglanti) == 0; }

  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(this->Baglanti)).data->root; }

  /// The window that has the server's input focus.
  xcb_window_t InputFocus() const
  {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> r(
      xcb_get_input_focus_reply(this->Baglanti, xcb_get_input_focus(this->Baglanti), nullptr), &std::free);
    return r ? r->focus : XCB_NONE;
  }

  /// Whether the server shows the window (mapped, its ancestors too).
  bool IsViewable(const QWidget& w) const
  {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
      xcb_get_window_attributes_reply(
        this->Baglanti, xcb_get_window_attributes(this->Baglanti, static_cast<xcb_window_t>(w.winId())), nullptr),
      &std::free);
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  /// Gives the window the server's input focus, as a driver or a click on
  /// a window without a window manager does.
  void Focus(const QWidget& w)
  {
    xcb_set_input_focus(
      this->Baglanti, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(w.winId()), XCB_CURRENT_TIME);
    xcb_flush(this->Baglanti);
  }

  /// Presses and releases a key with the given modifier mask, sent to
  /// whichever window has the input focus (nothing reaches a window when
  /// the root has it and the pointer is elsewhere). keysym is a Latin-1
  /// letter's lower case code.
  void PressKey(unsigned keysym, std::uint16_t modifiers)
  {
    this->SendKey(keysym, modifiers, true);
    this->SendKey(keysym, modifiers, false);
  }

  /// One half of a key stroke, down or up, with the modifier mask the
  /// keyboard has at that moment (Ctrl's own press carries none, its
  /// release carries Ctrl), sent as PressKey's. keysym as X names keys:
  /// a letter's lower case code, 0xffe3 Control_L, 0xff1b Escape.
  void SendKey(unsigned keysym, std::uint16_t modifiers, bool down)
  {
    xcb_key_press_event_t e{};
    e.response_type = down ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    e.detail = this->KeyCode(keysym);
    e.time = XCB_CURRENT_TIME;
    e.root = this->Root();
    e.event = this->InputFocus();
    e.child = XCB_NONE;
    e.state = modifiers;
    e.same_screen = 1;
    xcb_send_event(this->Baglanti, 1, XCB_SEND_EVENT_DEST_ITEM_FOCUS, XCB_EVENT_MASK_NO_EVENT,
      reinterpret_cast<const char*>(&e));
    xcb_flush(this->Baglanti);
  }

private:
  xcb_keycode_t KeyCode(unsigned keysym) const
  {
    const xcb_setup_t* kurulum = xcb_get_setup(this->Baglanti);
    const int adet = kurulum->max_keycode - kurulum->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> r(
      xcb_get_keyboard_mapping_reply(this->Baglanti,
        xcb_get_keyboard_mapping(this->Baglanti, kurulum->min_keycode, static_cast<std::uint8_t>(adet)), nullptr),
      &std::free);
    if (!r)
    {
      return 0;
    }
    const xcb_keysym_t* semboller = xcb_get_keyboard_mapping_keysyms(r.get());
    for (int k = 0; k < adet; ++k)
    {
      for (int j = 0; j < r->keysyms_per_keycode; ++j)
      {
        if (semboller[k * r->keysyms_per_keycode + j] == keysym)
        {
          return static_cast<xcb_keycode_t>(kurulum->min_keycode + k);
        }
      }
    }
    return 0;
  }

  xcb_connection_t* Baglanti;
};

#endif
