"""Operators of the clip view."""
