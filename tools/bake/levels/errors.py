class RoomError(Exception):
    """A mistake in a drawing or a legend. `where` is a file, or "file:line"."""

    def __init__(self, where, problem):
        super().__init__(f"{where}: {problem}")
