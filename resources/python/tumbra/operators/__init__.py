"""The operator catalogue: one module per family of operators, each
registering its classes with the framework from its `register()`."""

from tumbra import operator


def registrar(*classes):
    """The `register` and `unregister` functions of a module holding `classes`."""

    def register():
        for cls in classes:
            operator.register(cls)

    def unregister():
        for cls in classes:
            operator.unregister(cls)

    return register, unregister
