/*
 * Serves one folder from the command line until the event loop ends. The arguments are checked
 * first, then the server starts and its address and key are printed. An exception on the way is
 * written to the error stream and gives exit code 1.
 */
#include "sample/server/FileSyncServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Serves a folder to OZEL on the loopback interface.\n"
                                     "Once it listens, it prints one line: its address, a blank and its key.");
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", "The folder to serve.");
    const QCommandLineOption portOption("port", "The port to listen on; a free one by default.", "NUMBER", "0");
    const QCommandLineOption keyOption("key", "The API key as 40 hexadecimal digits; a new one by default.", "HEX");
    parser.addOptions({portOption, keyOption});
    parser.process(application);
    // showHelp ends the process, so below this point there is exactly one folder argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    try {
        bool isPort = false;
        // Text, negative numbers and values above 65535, such as 70000, all clear isPort.
        const quint16 port = parser.value(portOption).toUShort(&isPort);
        if (!isPort)
            throw std::invalid_argument("The port must be a number from 0 to 65535.");

        // fromHex skips characters that are not hexadecimal digits, so a mistyped key shows up as
        // a wrong length.
        const QByteArray key = parser.isSet(keyOption) ? QByteArray::fromHex(parser.value(keyOption).toLatin1())
                                                       : Sample::FileSyncServer::NewKey();
        // It lives until the process ends, so its connections may stay open for the next request.
        const Sample::FileSyncServer server(parser.positionalArguments().first(), key, port, true);
        // std::endl flushes, so a program reading the line through a pipe gets it while the server
        // keeps running.
        std::cout << server.Uri().toString().toStdString() << ' ' << server.ApiKeyHex().toStdString() << std::endl;
        return application.exec();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
