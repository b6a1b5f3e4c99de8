"""A speech server for Orca that writes what Orca says to a file, one
utterance a line with its blanks folded, in place of a voice: the end-to-end
tests read there what a blind user would hear, with no speech service and no
sound card. Orca loads it by its module name, "orca_speech", from the user
settings that lib_orca.sh writes; the file is $ZN_ORCA_SPEECH."""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech to a file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def __init__(self):
        super().__init__()
        # Line-buffered: a test reads each line as soon as it is said.
        self._file = open(os.environ["ZN_ORCA_SPEECH"], "a", encoding="utf-8", buffering=1)

    def getInfo(self):
        return [self.getFactoryName(), "file"]

    def getVoiceFamilies(self):
        return []

    def _say(self, text):
        text = " ".join(str(text or "").split())
        if text:
            self._file.write(text + "\n")

    def speak(self, text=None, acss=None, interrupt=True):
        self._say(text)

    def speakCharacter(self, character, acss=None):
        self._say(character)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._say(context.utterance)
