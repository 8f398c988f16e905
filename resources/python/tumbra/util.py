"""Script utilities. Stand-in holding only what the entry script uses."""

# Module-and-function paths of the call_once functions that have run.
g_call_once_cache = set()
# Whether the process draws an interface; set by the first draw().
g_has_gui = False


def call_once(func):
    """The first call runs `func`; later calls return None without running it."""
    key = func.__module__ + "." + func.__name__

    def wrapper(*args, **kwargs):
        if key in g_call_once_cache:
            return None
        g_call_once_cache.add(key)
        return func(*args, **kwargs)

    wrapper.__name__ = func.__name__
    wrapper.__doc__ = func.__doc__
    return wrapper


def has_gui():
    return g_has_gui


def set_has_gui(has=True):
    global g_has_gui
    g_has_gui = has
