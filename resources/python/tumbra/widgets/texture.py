"""Texture handles as the drawing functions take them."""

import ctypes

# The atlases hand their texture handle out as an unnamed capsule.
_capsule_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_capsule_pointer.restype = ctypes.c_void_p
_capsule_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]


def texture_id(handle):
    """The integer texture id of an atlas handle; 0 for an atlas without texture."""
    if handle is None:
        return 0
    return _capsule_pointer(handle, None) or 0
