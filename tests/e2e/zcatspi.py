"""Reads a program's accessible tree from the accessibility bus, as a screen reader does.

Run by zcdesk in the desktop's environment (its D-Bus session), with an interpreter that has
the Atspi bindings (python3-gi, gir1.2-atspi-2.0); a fresh process each time, because the
Atspi library keeps the first bus it connects to for the life of the process.

    zcatspi.py tree PID            prints the tree of the program's application as JSON
    zcatspi.py do PID PATH ACTION  runs the named action of the object at PATH ("0.3.1":
                                   child indexes from the application down)
    zcatspi.py listen PID          prints "ready", then one JSON line per event of the
                                   program a reader speaks from (text inserted, an object
                                   shown, a name changed) until its input closes

An object is {"path", "role", "name", "description", "states", "actions", "value", "text",
"children"}; "value" is {"current", "minimum", "maximum", "step"} or null, "text" the whole
text of its text interface or null.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def describe(obj, path):
    states = [Atspi.StateType(s).value_nick for s in obj.get_state_set().get_states()]
    actions = []
    if obj.get_action_iface() is not None:
        actions = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
    value = None
    if obj.get_value_iface() is not None:
        value = {"current": obj.get_current_value(), "minimum": obj.get_minimum_value(),
                 "maximum": obj.get_maximum_value(), "step": obj.get_minimum_increment()}
    text = None
    if obj.get_text_iface() is not None:
        text = obj.get_text(0, obj.get_character_count())
    children = []
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            children.append(describe(child, path + [i]))
    return {"path": path, "role": obj.get_role_name(), "name": obj.get_name(),
            "description": obj.get_description(), "states": states, "actions": actions,
            "value": value, "text": text, "children": children}


def at_path(app, path):
    obj = app
    for index in path:
        obj = obj.get_child_at_index(index)
    return obj


# The events a screen reader presents without the user asking: text put into a control, a
# notification or alert appearing, a name or a value that changes, the focus that moves.
LISTENED = ("object:text-changed:insert", "object:state-changed:showing",
            "object:property-change:accessible-name", "object:property-change:accessible-value",
            "object:state-changed:focused")


def listen(pid):
    def on_event(event):
        source = event.source
        try:
            if source is None or source.get_process_id() != pid:
                return
            value = None
            if source.get_value_iface() is not None:
                value = source.get_current_value()
            record = {"type": event.type, "detail": event.detail1,
                      "data": event.any_data if isinstance(event.any_data, str) else None,
                      "role": source.get_role_name(), "name": source.get_name(),
                      "value": value}
        except Exception:  # the object may be gone by the time the event is read
            return
        print(json.dumps(record), flush=True)

    listener = Atspi.EventListener.new(on_event)
    for event_type in LISTENED:
        listener.register(event_type)
    from gi.repository import GLib  # noqa: E402

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP,
                      lambda *_: loop.quit() or False)
    print("ready", flush=True)
    loop.run()
    return 0


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "listen":
        return listen(pid)
    app = application(pid)
    if app is None:
        print("null")
        return 0
    if command == "tree":
        print(json.dumps(describe(app, [])))
        return 0
    if command == "do":
        path = [int(part) for part in argv[3].split(".") if part]
        obj = at_path(app, path)
        names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
        if argv[4] not in names:
            print(f"no action {argv[4]!r} among {names}", file=sys.stderr)
            return 2
        obj.do_action(names.index(argv[4]))
        return 0
    print(f"unknown command {command!r}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
