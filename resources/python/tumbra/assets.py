"""Ready-made scenes on the content server: one proxy per asset, downloaded on
demand as a zip archive, its scene file cached and read step by step by a
generator that the interface advances once per frame.

The cache is a folder of the user's own; the names of its files come from the
asset ids, never from what the server sends.
"""

import dataclasses
import enum
import io
import json
import logging
import os
import tempfile
import traceback
import zipfile

import tumbrac as tm
from tumbra import disk, util

log = logging.getLogger("tumbra")

# The one host HTTPS downloads may reach (the build's TUMBRA_CONTENT_HOST).
DOMAIN = "https://content.tumbra.example"

ASSET_IDS = {
    "ragdoll": "0cab15b1-ee29-40e3-a232-0f12fe2473f3.zip",
    "biped": "fa701f39-dcfd-4b79-bbef-ca6561d5fd1e.zip",
    "quadruped": "7e19094b-c30f-4b57-9698-ffcea1e5fb85.zip",
    "horse": "824200fb-0a49-4275-8d2f-1a65ea4583d6.zip",
    "dog": "c5b1bd88-f096-4b16-8c4f-e1bb52247ad4.zip",
    "spider": "e4aea3dd-c049-4e6c-aa14-e1d344d09014.zip",
    "snake": "bd538a42-6c94-4c6d-9eca-46a3c1df5c70.zip",
    "tail": "d524b4ac-5453-4f70-82ee-f9d0e05b2c0a.zip",
    "rope": "7222a724-8809-472a-a3fa-03c77aef33ee.zip",
    "chain": "b189f725-d147-4c98-87c6-104a6e363475.zip",
    "crate": "abd72100-fbd8-4372-a385-d988785a1dc3.zip",
    "pendulum": "0dfc6359-05f8-41c4-be4e-740aae0dd339.zip",
    "bridge": "ac2e55d9-a197-4940-b940-7dec7383a70c.zip",
    "wrecking ball": "a2af7061-f7a3-4aaa-81d8-97bb460bfcd7.zip",
}

# Characters read from the cache file per step.
READ_CHUNK = 65536
# The largest scene file taken out of an archive, bytes; a bigger member is malformed.
MAX_SCENE_BYTES = 256 * 1024 * 1024
UNITS = ("B", "KB", "MB", "GB", "TB")


class Status(enum.IntEnum):
    kUnloaded = 0
    kLoaded = 1
    kLoading = 2
    kDownloading = 3
    kDownloaded = 4
    kNotFound = 5
    kServerError = 6
    kMalformatted = 7
    kFailed = 8
    kUnhandledError = 9


kUnloaded = Status.kUnloaded
kLoaded = Status.kLoaded
kLoading = Status.kLoading


def returncode_to_status(code):
    return {404: Status.kNotFound, 500: Status.kServerError}.get(code, Status.kUnhandledError)


def human_size(n):
    for unit in UNITS:
        if n < 1024:
            return "%.2f %s" % (n, unit)
        n /= 1024
    return "Quite large"


def cache_folder():
    """The user's own cache folder of assets, made private when missing."""
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    folder = os.path.join(base, "tumbra", "assets")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    return folder


def write_cache(path, data):
    """Writes through a fresh file in the cache folder moved into place, so that
    no planted file or link at `path` is written through."""
    handle, temporary = tempfile.mkstemp(dir=os.path.dirname(path), suffix=".part")
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(data)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def scene_member(archive, url):
    """The bytes of the archive's first ".tmb" member, or None."""
    members = archive.infolist()
    if len(members) > 1:
        log.warning("Multiple files in asset_id %s", url)
    for member in members:
        if not member.filename.endswith(".tmb"):
            continue
        if member.file_size > MAX_SCENE_BYTES:
            return None
        with archive.open(member) as file:
            data = file.read(MAX_SCENE_BYTES + 1)
        return data if len(data) <= MAX_SCENE_BYTES else None
    return None


@dataclasses.dataclass
class Proxy:
    name: str
    asset_id: str
    status: Status = Status.kUnloaded
    path: str = ""
    size: str = "0 kb"
    thumbnail: str = ""
    entitiesCount: int = 0
    tumbraVersion: str = ""
    serialisationTimeMs: float = 0.0
    timestamp: str = "1667645405"
    upAxis: str = "y"

    def __eq__(self, other):
        if isinstance(other, Status):
            return self.status == other
        if isinstance(other, Proxy):
            return dataclasses.astuple(self) == dataclasses.astuple(other)
        return NotImplemented

    def cache_path(self):
        return os.path.join(cache_folder(), self.asset_id.split(".")[0] + ".tmb")

    def load(self):
        """Steps of loading: call next() once per frame until it ends."""
        if self.status in (Status.kLoaded, Status.kLoading):
            return
        self.status = Status.kLoading
        fname = self.cache_path()
        if not os.path.exists(fname):
            yield from self._download(fname)
            if self.status != Status.kDownloaded:
                return
        pieces = []
        with open(fname, encoding="utf-8") as file:
            while piece := file.read(READ_CHUNK):
                pieces.append(piece)
                yield
        try:
            with util.timing("assets.Proxy: json.loads"):
                document = json.loads("".join(pieces))
        except ValueError:
            traceback.print_exc()
            # A broken cache file is fetched anew by the next load.
            os.unlink(fname)
            self.status = Status.kMalformatted
            raise TypeError("Failed to load " + self.asset_id + " as JSON")
        for field, value in disk.scene_info(document).items():
            setattr(self, field, value)
        self.path = fname
        self.size = human_size(os.path.getsize(fname))
        self.status = Status.kLoaded

    def _download(self, fname):
        self.status = Status.kDownloading
        url = DOMAIN + "/" + self.asset_id
        with util.timing("assets.Proxy: get"):
            response = tm.https.get(url)
        while not response.ready:
            yield
        if response.status != 200:
            self.status = returncode_to_status(response.status)
            return
        buffer = io.BytesIO()
        while not response.exhausted:
            with util.timing("assets.Proxy: poll"):
                chunk = response.poll()
            if chunk:
                buffer.write(chunk)
            yield
        try:
            with zipfile.ZipFile(buffer) as archive:
                data = scene_member(archive, url)
        except zipfile.BadZipFile:
            data = None
        if not data:
            self.status = Status.kMalformatted
            return
        try:
            write_cache(fname, data)
        except OSError:
            self.status = Status.kFailed
            raise IOError("Failed to write " + self.asset_id + " to cache")
        self.status = Status.kDownloaded


g_assets_cache = [Proxy(name, asset_id) for name, asset_id in ASSET_IDS.items()]


def ls():
    yield from g_assets_cache
