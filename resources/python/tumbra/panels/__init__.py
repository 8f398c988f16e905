"""The panels of the interface, each a layout.Panel."""
