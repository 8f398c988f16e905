"""Operators of Shape Mode: the shapes of the selected markers."""
