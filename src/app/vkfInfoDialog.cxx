/*
 * Builds the about box "Program Bilgileri" in code: setupUi makes the widgets and layouts into a
 * Ui_vkfInfoDialog holder, retranslateUi gives them placeholder texts, and the vkfInfoDialog
 * constructor then fills the logo, the program title with build text, and the contact text. The
 * order matters: setupUi must run before any label is written, since the holder's pointers are set
 * only there.
 */
#include "vkfInfoDialog.h"

#include "ProgramBilgileri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_vkfInfoDialog::setupUi(QDialog* dialog)
{
  // A name the caller already gave the dialog is kept.
  if (dialog->objectName().isEmpty())
  {
    dialog->setObjectName(QStringLiteral("vkfInfoDialog"));
  }
  dialog->resize(240, 216);
  gridLayout = new QGridLayout(dialog);
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  verticalLayout_2 = new QVBoxLayout();
  verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
  verticalLayout = new QVBoxLayout();
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  Logo = new QLabel(dialog);
  Logo->setObjectName(QStringLiteral("Logo"));
  verticalLayout->addWidget(Logo);
  horizontalLayout_2 = new QHBoxLayout();
  horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
  ProgramIno = new QLabel(dialog);
  ProgramIno->setObjectName(QStringLiteral("ProgramIno"));
  CompanyInfo = new QLabel(dialog);
  CompanyInfo->setObjectName(QStringLiteral("CompanyInfo"));
  horizontalLayout_2->addWidget(ProgramIno);
  horizontalLayout_2->addWidget(CompanyInfo);
  verticalLayout->addLayout(horizontalLayout_2);
  verticalLayout_2->addLayout(verticalLayout);
  horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  // The expanding spacer takes the free width, so the single button sits at the right edge.
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  pushButton = new QPushButton(dialog);
  pushButton->setObjectName(QStringLiteral("pushButton"));
  horizontalLayout->addWidget(pushButton);
  verticalLayout_2->addLayout(horizontalLayout);
  gridLayout->addLayout(verticalLayout_2, 0, 0, 1, 1);
  // This must come after every widget exists, since retranslateUi writes to each of them.
  retranslateUi(dialog);
  // Clicking the button closes the dialog with the accepted result, so exec() returns
  // QDialog::Accepted.
  QObject::connect(pushButton, &QPushButton::clicked, dialog, &QDialog::accept);
  QMetaObject::connectSlotsByName(dialog);
}

void Ui_vkfInfoDialog::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(QDialog::tr("Program Bilgileri"));
  // These placeholders are overwritten by the constructor.
  Logo->setText(QStringLiteral("TextLabel"));
  ProgramIno->setText(QStringLiteral("TextLabel"));
  CompanyInfo->setText(QStringLiteral("TextLabel"));
  pushButton->setText(QDialog::tr("Tamam"));
}

vkfInfoDialog::vkfInfoDialog(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkfInfoDialog)
{
  // This runs before the logo is read from the ":/" resource path below.
  InitProgramResources();
  this->ui->setupUi(this);
  this->ui->Logo->setPixmap(QPixmap(QStringLiteral(":/Icons/Logo.png")));
  this->ui->CompanyInfo->setText(GetContactText());
  this->ui->ProgramIno->setText(GetProgramTitle() + QStringLiteral("\n\n") + GetBuildInfo());
}

vkfInfoDialog::~vkfInfoDialog()
{
  // Only the pointer holder is deleted here; the widgets have the dialog as parent and go with it.
  delete this->ui;
}
