// The program's surroundings, reachable through one place so that tests can set them:
// the clock, the settings store, the data folder, the workstation address and the launcher
// of outside programs.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace morvel {

// Clock. Tests may fix it; nullopt returns to the real clock.
QDateTime ahora();
QDate hoy();
void fijar_reloj(std::optional<QDateTime> momento);

// The program's language, set once at start (after the application object exists): Spanish
// (Venezuela) as the default locale, so calendars, month and day names and Qt's own number
// widgets are Spanish whatever the machine's locale, and Qt's own texts in Spanish when their
// translation is installed.
void fijar_idioma_programa();

// The program's title: window titles and message boxes without a title of their own carry it.
inline constexpr const char* kTituloPrograma = "Morvel";

// Settings store: QSettings of the application `aplicacion` ("Corvina", "Pavlond",
// "Melquin", "Tornesk"), with its sections and keys.
QVariant leer_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave,
                     const QVariant& por_defecto = {});
// Several keys of one section in one look at the store (each leer_ajuste opens the store anew,
// which costs far more than reading a key): their values in the order of `claves`, an invalid
// value for a key that is not stored.
QVariantList leer_ajustes(const QString& aplicacion, const QString& seccion, const QStringList& claves);
void guardar_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave, const QVariant& valor);
void borrar_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave);

// The program folder (company folders, login.txt, imagen/, exported files): $MORVEL_HOME when
// set, else the per-user application data folder. Created on first use.
QString carpeta_datos();
// Joins the program folder with a relative path.
QString ruta_en_datos(const QString& relativa);

// The workstation's local IPv4 address as dotted text (the value written into audit rows); the
// interfaces are listed again at most once a second.
QString direccion_estacion();
void fijar_direccion_estacion(std::optional<QString> direccion);

// Temporary files the program writes and leaves for the user (a merged document opened in
// the word processor): recorded here and deleted when the program closes. No other file is
// ever deleted by borrar_archivos_temporales.
void registrar_archivo_temporal(const QString& ruta);
// Deletes the recorded files that still exist; returns how many were deleted.
int borrar_archivos_temporales();

// Outside programs.
class Lanzador {
public:
    virtual ~Lanzador();
    // Starts programa; when `esperar`, waits for it to end while keeping the windows
    // responsive. False when it cannot be started.
    virtual bool iniciar(const QString& programa, const QStringList& argumentos, bool esperar) = 0;
    // Opens a document or web address with the desktop's handler.
    virtual bool abrir_documento(const QString& ruta_o_url) = 0;
};
Lanzador& lanzador();
void instalar_lanzador(Lanzador* l);  // tests; nullptr restores the real one

}  // namespace morvel
