"""Bound enumerations and records against the engine's own values, filled in natively."""

import enum
import functools

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import components
from tumbrac import types as t

ENUMERATORS = probe.enumerators()
RECORDS = probe.filledRecords()


def resolve(path):
    """The module or class of a dotted path from tumbrac."""
    return functools.reduce(getattr, path.split(".")[1:], tumbrac)


def enumerations_of(owner):
    return {name for name, value in vars(owner).items()
            if isinstance(value, type) and issubclass(value, enum.Enum)}


@pytest.mark.parametrize("owner, cls, member, value", ENUMERATORS,
                         ids=[f"{o}.{c}.{n}" for o, c, n, _ in ENUMERATORS])
def test_each_member_has_the_engines_value(owner, cls, member, value):
    assert getattr(getattr(resolve(owner), cls), member).value == value


# Every module that binds enumerations, and every component class.
OWNERS = ["tumbrac", "tumbrac.types", "tumbrac.logging", "tumbrac.fn"] + [
    f"tumbrac.components.{name}" for name, value in vars(components).items()
    if isinstance(value, type)]


@pytest.mark.parametrize("owner", OWNERS)
def test_the_table_holds_every_member_of_every_enumeration(owner):
    table = {}
    for o, cls, member, _ in ENUMERATORS:
        if o == owner:
            table.setdefault(cls, set()).add(member)
    assert set(table) == enumerations_of(resolve(owner))
    for cls, members in table.items():
        assert set(getattr(resolve(owner), cls).__members__) == members, cls


def plain(value):
    """A field as plain values: entities and enumerations as integers, vectors as tuples."""
    if isinstance(value, t.Entity):
        return probe.entityValue(value)
    if isinstance(value, enum.Enum):
        return value.value
    if isinstance(value, t.Tangent):
        return (value.type.value, value.x, value.y)
    if hasattr(value, "z"):
        return (value.x, value.y, value.z)
    if hasattr(value, "x"):
        return (value.x, value.y)
    return value


@pytest.mark.parametrize("name, record, fields", RECORDS, ids=[r[0] for r in RECORDS])
def test_each_field_reads_its_own_value(name, record, fields):
    assert type(record).__name__ == name
    properties = {n for n, v in vars(type(record)).items() if isinstance(v, property)}
    assert properties == set(fields)
    for field, expected in fields.items():
        assert plain(getattr(record, field)) == expected, field


def test_every_filled_value_is_its_own():
    numbers = []
    for _, _, fields in RECORDS:
        for value in fields.values():
            numbers.extend(value if isinstance(value, tuple) else (value,))
    # Enumerators (below 100) repeat; every other number and text is used once.
    numbers = [n for n in numbers if isinstance(n, str) or n >= 100]
    assert len(numbers) == len(set(numbers))
