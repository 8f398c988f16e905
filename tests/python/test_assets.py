"""tumbra.assets: content assets downloaded from a TLS server of the test's own as zip archives,
their scene files cached in a folder of the user's own and read step by step."""

import io
import json
import logging
import os
import stat
import time
import zipfile

import pytest
from https_server import serving
from tumbra import assets
from tumbra.assets import Status

ASSET = "5a1b0a3e-5b0c-4e0e-9d6e-2f3a4b5c6d7e.zip"
DOCUMENT = {"info": {"entitiesCount": 12, "tumbraVersion": "2026.03.11", "serialisationTimeMs": 3.5,
                     "timestamp": 1700000000, "upAxis": "z"},
            "ui": {"thumbnail": "data:image/png;base64,AAAA"}}


SCENE = json.dumps(DOCUMENT)


def archive(members):
    """A zip archive of the members, name to bytes or text."""
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as written:
        for name, content in members.items():
            written.writestr(name, content)
    return data.getvalue()


@pytest.fixture(scope="module")
def server(tmp_path_factory):
    with serving(tmp_path_factory.mktemp("https"), {}) as httpd:
        yield httpd


@pytest.fixture
def proxy(server, tmp_path, monkeypatch):
    """A proxy of an asset the server holds as a good archive, cached under `tmp_path`."""
    monkeypatch.setattr(assets, "DOMAIN", "https://localhost")
    monkeypatch.setenv("XDG_CACHE_HOME", str(tmp_path / "cache"))
    server.routes.clear()
    server.routes["/" + ASSET] = (200, archive({"crate.tmb": SCENE}))
    server.requested.clear()
    return assets.Proxy("crate", ASSET)


def run(loader, limit=30.0):
    """Advances a loader to its end as frames would; the number of steps."""
    end = time.monotonic() + limit
    steps = 0
    for _step in loader:
        steps += 1
        assert time.monotonic() < end, "loaded too long"
        time.sleep(0.001)
    return steps


@pytest.mark.parametrize("count, text", [(0, "0.00 B"), (1023, "1023.00 B"), (1536, "1.50 KB"),
                                         (5 * 1024 ** 3, "5.00 GB"), (1024 ** 5, "Quite large")])
def test_human_size(count, text):
    assert assets.human_size(count) == text


def test_the_catalogue_and_the_statuses():
    proxies = list(assets.ls())
    assert [proxy.name for proxy in proxies] == list(assets.ASSET_IDS)
    assert len(proxies) == 14 and all(proxy.status == assets.kUnloaded for proxy in proxies)
    assert all(asset_id.endswith(".zip") and len(asset_id) == 40 for asset_id in assets.ASSET_IDS.values())
    assert [assets.returncode_to_status(code) for code in (404, 500, 403, 200)] == [
        Status.kNotFound, Status.kServerError, Status.kUnhandledError, Status.kUnhandledError]
    assert assets.Proxy("a", "b.zip") == Status.kUnloaded and assets.Proxy("a", "b.zip") != Status.kLoaded


def test_an_asset_is_downloaded_cached_in_a_private_folder_and_read(proxy, server, tmp_path):
    run(proxy.load())
    assert proxy.status == Status.kLoaded
    assert server.requested == ["/" + ASSET]
    folder = tmp_path / "cache" / "tumbra" / "assets"
    assert proxy.path == str(folder / (ASSET.split(".")[0] + ".tmb"))
    assert stat.S_IMODE(os.stat(folder).st_mode) == 0o700
    assert os.listdir(folder) == [os.path.basename(proxy.path)]
    assert (proxy.thumbnail, proxy.entitiesCount, proxy.tumbraVersion, proxy.serialisationTimeMs,
            proxy.timestamp, proxy.upAxis) == ("data:image/png;base64,AAAA", 12, "2026.03.11", 3.5,
                                               1700000000, "z")
    assert proxy.size == assets.human_size(len(SCENE))
    # Loaded: a second load ends at once.
    assert run(proxy.load()) == 0 and server.requested == ["/" + ASSET]


def test_a_cached_file_is_read_without_a_request_and_a_second_load_meanwhile_ends_at_once(proxy, server):
    cached = proxy.cache_path()
    with open(cached, "w", encoding="utf-8") as file:
        file.write(json.dumps({"info": {}, "padding": "x" * 200000}))
    loader = proxy.load()
    next(loader)
    assert proxy.status == Status.kLoading
    assert run(proxy.load()) == 0
    # Four pieces of 65536 characters.
    assert run(loader) == 3
    assert proxy.status == Status.kLoaded and server.requested == []
    assert (proxy.entitiesCount, proxy.tumbraVersion, proxy.timestamp) == (-1, "2077.07.07", 1667645405)


# (what the server answers, the status it ends in)
FAILURES = [
    ((404, b"no such asset"), Status.kNotFound),
    ((500, b""), Status.kServerError),
    ((403, b""), Status.kUnhandledError),
    ((200, archive({"poster.png": b"\x89PNG"})), Status.kMalformatted),
    ((200, archive({"empty.tmb": b""})), Status.kMalformatted),
    ((200, b"not a zip archive"), Status.kMalformatted),
]


@pytest.mark.parametrize("answer, status", FAILURES)
def test_a_failed_download_ends_in_a_status_and_writes_no_file(proxy, server, answer, status):
    server.routes["/" + ASSET] = answer
    run(proxy.load())
    assert proxy.status == status
    assert not os.path.exists(proxy.cache_path())
    # The proxy stays there until loaded again.
    server.routes["/" + ASSET] = (200, archive({"crate.tmb": SCENE}))
    run(proxy.load())
    assert proxy.status == Status.kLoaded


def test_a_server_that_cannot_be_reached_is_a_server_error(proxy, monkeypatch):
    certificate = os.environ["TUMBRA_HTTPS_TEST_SERVER"].split(":", 2)[2]
    # Port 1 of the loopback address: nothing listens there.
    monkeypatch.setenv("TUMBRA_HTTPS_TEST_SERVER", "localhost:1:" + certificate)
    run(proxy.load())
    assert proxy.status == Status.kServerError


def test_names_in_the_archive_never_reach_the_file_system(proxy, server, tmp_path, caplog):
    outside = tmp_path / "outside.tmb"
    server.routes["/" + ASSET] = (200, archive({"../../../outside.tmb": SCENE,
                                                "notes.txt": "x"}))
    # A link planted at the cache file's name is replaced, not written through.
    os.symlink(outside, proxy.cache_path())
    with caplog.at_level(logging.WARNING, logger="tumbra"):
        run(proxy.load())
    assert "Multiple files in asset_id https://localhost/" + ASSET in caplog.messages
    assert proxy.status == Status.kLoaded
    assert not os.path.islink(proxy.cache_path()) and not outside.exists()
    assert os.listdir(os.path.dirname(proxy.cache_path())) == [os.path.basename(proxy.cache_path())]


def test_a_broken_cache_file_raises_and_is_fetched_again(proxy, server):
    with open(proxy.cache_path(), "w", encoding="utf-8") as file:
        file.write("{not json")
    with pytest.raises(TypeError, match="^Failed to load %s as JSON$" % ASSET):
        run(proxy.load())
    assert proxy.status == Status.kMalformatted and not os.path.exists(proxy.cache_path())
    run(proxy.load())
    assert proxy.status == Status.kLoaded and server.requested == ["/" + ASSET]


def test_a_cache_that_cannot_be_written_raises(proxy, monkeypatch):
    def full(source, target):
        raise OSError(28, "No space left on device")

    monkeypatch.setattr(assets.os, "replace", full)
    with pytest.raises(OSError, match="^Failed to write %s to cache$" % ASSET):
        run(proxy.load())
    assert proxy.status == Status.kFailed
    assert os.listdir(os.path.dirname(proxy.cache_path())) == []
